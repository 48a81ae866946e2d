// The real application in a window that draws onto the frame it keeps only where the next frame differs. Frame after
// frame, what it then shows must be exactly what drawing the whole frame shows.
#pragma once

#include <optional>

#include "promo/hall/PromoTest.h"

class ComparingTest : public PromoTest {
protected:
    /// In the hall, at a size where a design unit is not a whole pixel, and with fewer pixels to compare.
    ComparingTest();

    /// Every frame is shown as the main loop shows it, and what is then shown is compared with the whole frame drawn
    /// where it leaves the kept frame as it was, so that the next frame is drawn in part onto this one, as in play.
    void step() override;
    /// What the window shows, read before the whole frame is drawn: by default, the kept frame read back.
    virtual std::optional<engine::Bitmap> readShown();

    void startComparing() { comparing_ = Comparing::Yes; }
    /// Frames are still shown, but not compared, as what is shown cannot be read while another window covers part of
    /// this one. `startComparing` goes on.
    void holdComparing() { comparing_ = Comparing::Held; }
    /// The comparison means something only if many frames were drawn, and many of them in part.
    void stopComparing();

private:
    enum class Comparing { Not, Held, Yes };

    Comparing comparing_ = Comparing::Not;
    bool hasFailed_ = false;  ///< One report is enough.
    long compared_ = 0;
};
