// The booth base: the shared answer of the booths whose shot test gives one value.
#include "booths/Booth.h"

#include "booths/ShotReport.h"

bool CBooth::AnswerWith(int nValue, IShotReport& report)
{
    report.Report(*this, nValue);
    if (nValue != 0)
        report.PlayHitSound(*this);
    return nValue != 0;
}
