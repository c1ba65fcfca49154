#pragma once

#include "tulvia/components/logic/pages/PagesController.h"
#include "tulvia/components/logic/pages/PagesMenuController.h"
#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/HomeView.h"

/// Sets the introductory pages up and leads from them to the age screen.
class HomeMediator : public SectionMediator<HomeView>
{
public:
    static constexpr int totalPages = 2;

    explicit HomeMediator(HomeView &view) : SectionMediator(view, Constants::HOME) {}

private:
    void build() override;
    void onButtonClicked(const Payload &o) override;

    std::optional<PagesMenuController> pagesMenuController;
    std::optional<PagesController> pagesController;
};
