#pragma once

/// The layout metrics, in screen pixels: written once at start-up, before any view exists.
struct Dimensions
{
    Dimensions() = delete;

    /// The design canvas, in its own units.
    static constexpr int DesignWidth = 960;
    static constexpr int DesignHeight = 640;

    static constexpr double hCorrelation = 1.5;
    static constexpr double wCorrelation = 0.66666666;

    static inline int w = 0;
    static inline int h = 0;
    static inline int halfW = 0;
    static inline int halfH = 0;
    static inline int canvasWidth = DesignWidth;
    static inline int canvasHeight = DesignHeight;
    /// Whether the canvas had to shrink.
    static inline bool needsCorrelation = false;
};
