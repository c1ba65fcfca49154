#pragma once

#include "tulvia/components/logic/controller/Controller.h"

/// Sets a row of page dots up and keeps it in step with the page shown.
class PagesMenuController : public Controller
{
public:
    PagesMenuController(const QString &id, int numPages);

private:
    void onPagesUpdate(const Payload &o);
    void moveMark(int from, int to);

    const QString id;
    const int numPages;
};
