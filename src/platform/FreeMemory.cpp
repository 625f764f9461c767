// Giving memory the program has freed back to the system (glibc's malloc_trim), and counting the
// pages it takes in again.
#include "platform/FreeMemory.h"

#include <QThreadPool>

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/resource.h>
#include <unistd.h>
#endif

void ReturnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepFewHelperThreads()
{
    constexpr int kHelperThreads = 2;
    QThreadPool* pPool = QThreadPool::globalInstance();
    if (pPool != nullptr && pPool->maxThreadCount() > kHelperThreads)
        pPool->setMaxThreadCount(kHelperThreads);
}

long PagesFaultedIn()
{
#if defined(__unix__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_minflt;
#endif
    return 0;
}

long PageBytes()
{
#if defined(__unix__)
    const long nBytes = sysconf(_SC_PAGESIZE);
    if (nBytes > 0)
        return nBytes;
#endif
    return 4096;
}
