#pragma once

#include "tulvia/components/logic/constants/Constants.h"

#include <QHash>

/// What each option of a question weighs. The clinic's service reads an answer's sum as a set of
/// bits, so the numbers are part of its protocol; a hereditary disease weighs 0 there.
class Values
{
public:
    bool contains(const QString &id) const { return values.contains(id); }
    int getValue(const QString &id) const { return values.value(id); }

protected:
    QHash<QString, int> values;
};
