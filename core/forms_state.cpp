/*
 * Keeps the shared window state; clearing resets the open flags alone, so stored sizes stay.
 */
#include "core/forms_state.h"

std::array<FormStateRec, kFormsStateSize> forms_state;
FormStateRec options_state;
FormStateRec about_state;

void Forms_State_Clear()
{
    for (FormStateRec& state : forms_state)
        state.open = false;
    options_state.open = false;
    about_state.open = false;
}
