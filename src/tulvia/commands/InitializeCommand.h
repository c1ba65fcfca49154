#pragma once

class Stage;

/// The start command: measures the screen, creates the asset service and starts loading the sheet.
class InitializeCommand
{
public:
    explicit InitializeCommand(Stage &stage);
};
