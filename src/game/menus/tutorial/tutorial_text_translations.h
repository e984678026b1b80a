#pragma once

#include <string>
#include <string_view>

namespace busline {

/// The localisation ID of each of the tutorial's texts.
struct TutorialTextTranslations {
    std::string welcome_title = "WELCOME_TITLE";
    std::string welcome_button = "WELCOME_BUTTON";
    std::string accelerator_title = "ACCELERATOR_TITLE";
    std::string accelerator_intro = "ACCELERATOR_INTRO";
    std::string accelerator_action = "ACCELERATOR_ACTION";
    std::string accelerator_success = "ACCELERATOR_SUCCESS";
    std::string brake_title = "BRAKE_TITLE";
    std::string brake_intro = "BRAKE_INTRO";
    std::string brake_action = "BRAKE_ACTION";
    std::string brake_success = "BRAKE_SUCCESS";
    std::string steering_title = "STEERING_TITLE";
    std::string steering_intro = "STEERING_INTRO";
    std::string steering_action = "STEERING_ACTION";
    std::string steering_success = "STEERING_SUCCESS";
    std::string gears_title = "GEARS_TITLE";
    std::string gears_intro = "GEARS_INTRO";
    std::string gears_r_label = "GEARS_R_LABEL";
    std::string gears_d_label = "GEARS_D_LABEL";
    std::string gears_action = "GEARS_ACTION";
    std::string gears_success = "GEARS_SUCCESS";
    std::string additional_title = "ADDITIONAL_TITLE";
    std::string additional_intro = "ADDITIONAL_INTRO";
    std::string additional_horn = "ADDITIONAL_HORN";
    std::string additional_lights = "ADDITIONAL_LIGHTS";
    std::string additional_camera = "ADDITIONAL_CAMERA";
    std::string additional_button = "ADDITIONAL_BUTTON";
    std::string complete_message = "TUTORIAL_COMPLETE";
    std::string step_counter = "STEP_COUNTER";

    /// Gives every ID that is empty or a bare number its default.
    void Validate();
};

/// "Step" of "Step {0}/{1}": the numbers have a label of their own.
std::string_view StepWord(std::string_view counterText);

}  // namespace busline
