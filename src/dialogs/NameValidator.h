// CNameValidator: keeps a player's name to what the board can show, as it is typed or pasted.
#pragma once

#include <QValidator>

class CNameValidator : public QValidator {
public:
    // Characters a person sees (grapheme clusters), not UTF-16 units: an emoji is never halved.
    static constexpr int kMaxNameLength = 10;

    using QValidator::QValidator;

    // Every name is acceptable once cleaned: the edit box takes the cleaned text at once.
    State validate(QString& input, int& nPos) const override;

    // The name without control characters, tabs, line breaks and line or paragraph separators,
    // cut after kMaxNameLength grapheme clusters.
    static QString Clean(const QString& name);
};
