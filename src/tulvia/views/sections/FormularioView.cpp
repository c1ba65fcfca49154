/*
 * Shows one question's panel at a time and slides to the next when the step signal names it. The
 * bubble's hint and the two arrows change together with the panel. Two fields track the position:
 * currentStep changes as a slide starts, currentPaso when it ends. renderView must run before a
 * step or a reset arrives.
 */
#include "tulvia/views/sections/FormularioView.h"

#include "platform/Mask.h"
#include "platform/Tween.h"
#include "tulvia/components/renderables/pasos/nums/NumStepsView.h"
#include "tulvia/components/renderables/text/Bocadillo.h"
#include "tulvia/models/FormularioModel.h"
#include "tulvia/views/sections/Paso1View.h"
#include "tulvia/views/sections/Paso3View.h"
#include "tulvia/views/sections/Paso4View.h"

namespace {

constexpr QRectF PanelWindow{247, 146, 686, 464};
// A panel's options stand in the screen's own coordinates, so a settled panel has x 0.
constexpr qreal LeftOfWindow = -PanelWindow.width();
// This is 247 + 686 = 933, so options that start at 247 move to 1180, outside the window. At -686
// their right end, 933, lands on 247, the window's left edge.
constexpr qreal RightOfWindow = PanelWindow.right();

const QHash<QString, QString> HintIDs{
    {Constants::PASO_1, "paso1_bocadillo"},
    {Constants::PASO_3, "paso3_bocadillo"},
    {Constants::PASO_4, "paso4_bocadillo"},
};

} // namespace

FormularioView::FormularioView()
{
    // A step that arrives during a slide is dropped, not queued.
    sm.addCallback(SignalsManager::ON_PASO_FORM_UDATE, *this, [this](const Payload &o) {
        if (!isPasoTransitioning)
            showPaso(o.id, o.dir.toString(), Constants::TRANSITION_DYNAMIC);
    });
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this, [this](const Payload &) {
        // A language key works before the screens are built.
        if (bocadillo)
            bocadillo->setText(hint());
    });
}

void FormularioView::renderView()
{
    logoButton = &addLogoButton(*this);

    Bitmap &woman = addImage("blackGirl", {76, 433});
    woman.setWidth(97);
    woman.setHeight(191);

    bocadillo = &add<Bocadillo>();
    bocadillo->setPosition({157, 423});
    bocadillo->setText(hint());

    add<Bitmap>(QPixmap(":/assets/images/FormularioBG.png")).setPosition(PanelWindow.topLeft());
    auto &holder = add<Mask>(PanelWindow);
    addPaso<Paso1View>(holder, Constants::PASO_1);
    addPaso<Paso3View>(holder, Constants::PASO_3);
    addPaso<Paso4View>(holder, Constants::PASO_4);
    // The first panel appears without a slide: it already stands at x 0, and currentStep starts as
    // PASO_1.
    currentPaso = pasos.value(Constants::PASO_1);
    currentPaso->setVisible(true);

    addArrows();
    numStepsView = &add<NumStepsView>();
}

void FormularioView::resetForm()
{
    // This passes by the check for a running slide, so a reset is never dropped. The empty
    // direction counts as forward, and the static transition concerns only the bubble: the panels
    // still slide.
    showPaso(Constants::PASO_1, {}, Constants::TRANSITION_STATIC);
}

void FormularioView::activeFlecha(const QString &flechaType, bool isActive)
{
    const bool isLeft = flechaType == Constants::LEFT;
    (isLeft ? arrowLeftButton : arrowRightButton)->setVisible(isActive);
    (isLeft ? textLeft : textRight)->setVisible(isActive);
}

template <class PasoView>
void FormularioView::addPaso(DisplayObject &holder, const QString &id)
{
    auto &paso = holder.add<PasoView>();
    paso.name = id;
    // The panels lie on top of each other in one window, so they stay hidden until their turn.
    paso.setVisible(false);
    paso.renderView();
    pasos.insert(id, &paso);
}

void FormularioView::addArrows()
{
    arrowLeftButton = &addBackArrow(*this, "arrowLeft", {283, 530});
    textLeft = &addArrowLabel(*arrowLeftButton, "atrasButton", inactiveColorText);

    constexpr QPointF ContinueAt{835, 530};
    arrowRightButton = &addArrow(*this, "arrowRight", ContinueAt);
    arrowRightButton->setScaleXY(-1, 1);
    // Mirrored, the arrow extends to the left of its x, so x moves right by the arrow's width. An
    // arrow 40 wide gets 875 and covers 835 to 875.
    arrowRightButton->setX(ContinueAt.x() + arrowRightButton->width());
    textRight = &addArrowLabel(*arrowRightButton, "continuarButton", activeColorText);
    // The label ends 17 units before the arrow: a text 100 wide starts at 718.
    textRight->setX(ContinueAt.x() - 17 - textRight->width());
}

// `id` must be one of the panels that renderView added, as the pointer found for it is used
// unchecked.
void FormularioView::showPaso(const QString &id, const QString &dir, const QString &hintTransition)
{
    updatePasosView(*pasos.value(id), dir);
    // updatePasosView needs the old step to find the panel that leaves, and hint() needs the new
    // one, so the assignment stands between them.
    currentStep = id;
    bocadillo->changeText(hint(), hintTransition);
    activeFlecha(Constants::LEFT, true);
    // Going on needs an answer. A panel answered earlier shows the arrow at once, since the model
    // keeps the value.
    activeFlecha(Constants::RIGHT, FormularioModel::getInstance().isValueSetted(id));
}

void FormularioView::updatePasosView(View &incoming, const QString &dir)
{
    // Going back, the old panel leaves to the right and the new one enters from the left; any
    // other direction does the opposite.
    const bool isBack = dir == Constants::DIRECTION_LEFT;
    // Stays set until the incoming panel arrives. If a reset interrupts the slide from PASO_1 to
    // PASO_3, currentPaso is still the first panel and currentStep already PASO_3, so the loop
    // below sends both out.
    isPasoTransitioning = true;

    // The two differ only when a reset comes in the middle of a slide.
    for (View *shown : {currentPaso, pasos.value(currentStep)}) {
        // An answer taken back on a panel that is leaving would go to the clinic unanswered.
        shown->setPointerEnabled(false);
        tween(*shown)
            .x(isBack ? RightOfWindow : LeftOfWindow)
            .over(1s)
            .ease(Ease::StrongInOut)
            .then([shown] { shown->setVisible(false); });
    }

    // If this is the panel shown, its way in replaces its way out.
    incoming.setPointerEnabled(true);
    incoming.setVisible(true);
    incoming.setX(isBack ? LeftOfWindow : RightOfWindow);
    tween(incoming).x(0).over(1s).ease(Ease::StrongInOut).then([this, &incoming] {
        currentPaso = &incoming;
        isPasoTransitioning = false;
    });
}

QString FormularioView::hint() const
{
    return assets.getText(HintIDs.value(currentStep));
}
