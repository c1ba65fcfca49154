/*
 * Builds one of two page layouts and slides the page sideways when a signal names its position.
 * The number given to the constructor chooses the content, while setPosition gives the place that
 * signals are matched against. After renderView the page waits off to the right until SHOW_PAGE
 * brings it in.
 */
#include "tulvia/components/renderables/pages/PageView.h"

#include "platform/Tween.h"
#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/components/renderables/ui/Furniture.h"
#include "utils/align/gridAlign.h"

namespace {

using D = Dimensions;

constexpr int Margin = 60;
// Where the grey row starts; the black figure is placed to the left of it.
constexpr QPointF GreyFigures{575, 322};
constexpr int GreyFigureCount = 5;
constexpr int FigureSpacing = 6;

} // namespace

PageView::PageView(int i) : i(i)
{
    sm.addCallback(SignalsManager::ON_PAGES_UPDATE, this, &PageView::onPagesUpdate);
}

void PageView::renderView()
{
    // Lets a swipe begin on the blank paper too.
    adopt(getRectangleShape(D::w, D::h, Colour::White, 0))
        .setPosition({(D::DesignWidth - D::w) / 2.0, (D::DesignHeight - D::h) / 2.0});

    addImage("logo", {690, 95});
    // Every number other than 1 gets the invitation.
    i == 1 ? renderQuestion() : renderInvitation();
    setX(D::w);
}

void PageView::renderQuestion()
{
    addBoundText(*this, "page1Text1", questionLook(538), {Margin, 110});
    addBoundText(*this, "page1Text2Titulo",
                 {.face = Face::GeorgiaBoldItalic, .size = 28, .width = 450}, {Margin, 228});
    addBoundText(*this, "page1Text2Descripcion",
                 {.size = 28,
                  .width = 425,
                  .styles = {{"newSize", Face::BoldItalicFamily, Colour::DarkBlue, 34}}},
                 {Margin, 272});

    Bitmap &oneInSix = addImage("introWomanBlack", GreyFigures);
    // Leaves the same gap as between the grey figures: a picture 40 wide would stand at 575 - 6 -
    // 40 = 529.
    oneInSix.setX(GreyFigures.x() - FigureSpacing - oneInSix.width());
    std::vector<DisplayObject *> others(GreyFigureCount);
    std::ranges::generate(others, [this] { return &addImage("introWomanGrey"); });
    gridAlignSpaceNumber(others, 1, GreyFigureCount, FigureSpacing, GreyFigures.x(),
                         GreyFigures.y());
}

void PageView::renderInvitation()
{
    addBoundText(
        *this, "page2Text1",
        {.size = 24, .color = Colour::Purple, .width = 510, .leading = 2, .styles = {newBold()}},
        {Margin, 150});
    addBoundText(*this, "page2Text2",
                 {.size = 24, .width = 504, .leading = 2, .styles = {newBold()}}, {Margin, 325});
    addNextButton(*this, "nextPages", {690, 440}, NextLabelWidth);
}

void PageView::onPagesUpdate(const Payload &o)
{
    if (o.id.toInt() != position)
        return;
    // Later pages lie to the right of earlier ones. Going from 1 to 2, page 2 enters from D::w
    // because 2 > 1, and page 1 leaves to -D::w, so both move left; going back, both move right.
    const auto besidePage = [this](int other) { return position > other ? D::w : -D::w; };

    if (o.action == Constants::SHOW_PAGE) {
        // Placed anew each time, since the page may have left on the other side.
        setX(besidePage(o.prevPage));
        setVisible(true);
        tween(*this).x(0).over(1s).ease(Ease::StrongOut);
    } else if (o.action == Constants::HIDE_PAGE) {
        // Hidden only after the slide, or it would vanish at once.
        tween(*this).x(besidePage(o.nextPage)).over(1s).ease(Ease::StrongOut).then([this] {
            setVisible(false);
        });
    }
}
