#pragma once

#include <array>

struct FormStateRec {
    bool open = false;
    int width = 0;   // twips; only the main window's entry carries a size
    int height = 0;
};

inline constexpr int kFormsStateSize = 51;
extern std::array<FormStateRec, kFormsStateSize> forms_state;
extern FormStateRec options_state;
extern FormStateRec about_state;

// Every open flag false.
void Forms_State_Clear();
