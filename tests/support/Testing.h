#pragma once

#include "support/App.h"

#include <gmock/gmock.h>

#include <QDebug>

using C = Constants;
using S = SignalsManager;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// Lets GoogleTest show Qt's values as Qt does.
#define PRINT_AS_QT_DOES(Type)                                                                     \
    inline void PrintTo(const Type &value, std::ostream *stream)                                   \
    {                                                                                              \
        *stream << QDebug::toString(value).toStdString();                                          \
    }
PRINT_AS_QT_DOES(QString)
PRINT_AS_QT_DOES(QLatin1StringView)
PRINT_AS_QT_DOES(QPointF)
PRINT_AS_QT_DOES(QRectF)
PRINT_AS_QT_DOES(QSize)
PRINT_AS_QT_DOES(QColor)

MATCHER_P(Holds, part, "")
{
    return arg.contains(part);
}

/// Names each case of a table by its member `name`.
inline const auto ByName = [](const auto &info) { return std::string(info.param.name); };

/// A warning that a test has not taken fails it.
inline QStringList takeWarnings()
{
    return std::exchange(App::warnings, {});
}
