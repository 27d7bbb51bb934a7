/*
 * Declares the start-up windows and owns the main one through a pointer to a type only
 * forward-declared here.
 */
#pragma once

#include "core/startup.h"

#include <memory>

class Form2;

// The real windows of the start-up sequence.
class AppStartupWindows : public StartupWindows {
public:
    AppStartupWindows();
    ~AppStartupWindows() override;
    void Postal_Builder_Show() override;
    void Splash_Show() override;
    void Main_Window_Show() override;

private:
    std::unique_ptr<Form2> main_window_;
};
