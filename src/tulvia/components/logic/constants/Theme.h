#pragma once

#include <QRgb>
#include <QString>

namespace Colour {

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb Purple = 0x8C2D8C;
constexpr QRgb Orchid = 0xA458A4;
constexpr QRgb DarkBlue = 0x363484;
constexpr QRgb Slate = 0x6C82AE;
constexpr QRgb Grey = 0xAEAEAE;
constexpr QRgb Lilac = 0xDCC8E2;
/// The picture "pattern" starts from this colour.
constexpr QRgb PaleLilac = 0xEFE4F1;
// The emphasised words of two screens have blues of their own.
constexpr QRgb AdviceEmphasis = 0x363984;
constexpr QRgb TestEmphasis = 0x353384;

} // namespace Colour

namespace Face {

// What a text is set in.
constexpr QLatin1StringView GeorgiaItalic{"GeorgiaItalic"};
constexpr QLatin1StringView GeorgiaBoldItalic{"GeorgiaBoldItalic"};
constexpr QLatin1StringView Georgia{"Georgia"};
constexpr QLatin1StringView FrutigerBold{"FrutigerBold"};
// What a style class names.
constexpr QLatin1StringView BoldItalicFamily{"Georgia Bold Italic"};
constexpr QLatin1StringView BoldFamily{"Georgia Bold"};

} // namespace Face
