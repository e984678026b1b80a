/*
 * Repairs the table of localisation IDs and takes the leading word from a step counter's text.
 */
#include "game/menus/tutorial/tutorial_text_translations.h"

#include "engine/core/strings.h"

namespace busline {

void TutorialTextTranslations::Validate() {
    using T = TutorialTextTranslations;
    // A fresh object supplies the defaults from its member initialisers. An ID added to the struct
    // must also join the list below, or it will not be repaired.
    const T defaults;
    for (const auto id : {&T::accelerator_title,  &T::brake_title,         &T::steering_title,   &T::gears_title,
                          &T::additional_title,   &T::welcome_title,       &T::welcome_button,   &T::accelerator_intro,
                          &T::accelerator_action, &T::accelerator_success, &T::brake_intro,      &T::brake_action,
                          &T::brake_success,      &T::steering_intro,      &T::steering_action,  &T::steering_success,
                          &T::gears_intro,        &T::gears_r_label,       &T::gears_d_label,    &T::gears_action,
                          &T::gears_success,      &T::additional_intro,    &T::additional_horn,  &T::additional_lights,
                          &T::additional_camera,  &T::additional_button,   &T::complete_message, &T::step_counter}) {
        if ((this->*id).empty() || ParseInt(this->*id)) this->*id = defaults.*id;
    }
}

std::string_view StepWord(std::string_view counterText) {
    const size_t space = counterText.find(' ');
    // Without a space, `find` gives `npos` and the whole text is returned, as it is when the text
    // begins with a space. The result points into the caller's text, which must outlive it.
    return space == 0 ? counterText : counterText.substr(0, space);
}

}  // namespace busline
