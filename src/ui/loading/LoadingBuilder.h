#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "ui/loading/UILoadingPanel.h"
#include "ui/loading/UIPopup.h"

namespace tankyard {

// Builds the loading overlay and the popup on a canvas of their own, drawn above every canvas of
// the game scene: each overlay and the popup cover the whole screen with a dim backdrop that
// takes every click, so nothing beneath can be operated while they are up. Everything starts
// hidden. The popup comes after the overlay, so a message is drawn (and clicked) above it.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   LoadingCanvas                               Canvas with SORTING_ORDER
//   LoadingCanvas/Loading                       UILoadingPanel
//   LoadingCanvas/Loading/General               the general overlay: "Loading"
//   LoadingCanvas/Loading/General/Card/Bar      its progress bar
//   LoadingCanvas/Loading/General/Card/Percent  the bar's value, "42%"
//   LoadingCanvas/Loading/Content               the content overlay: "Downloading"
//   LoadingCanvas/Loading/Content/Card/Bar      its progress bar
//   LoadingCanvas/Loading/Content/Card/Percent  the bar's value
//   LoadingCanvas/Popup                         UIPopup
//   LoadingCanvas/Popup/Window                  active while a message is shown
//   LoadingCanvas/Popup/Window/Card/Message     the message, wrapped between words
//   LoadingCanvas/Popup/Window/Card/OkButton    closes it; label "OK"
class LoadingBuilder {
public:
    // Above the game scene's canvas, which keeps the default order 0.
    static constexpr int SORTING_ORDER = 100;

    static constexpr std::string_view CANVAS = "LoadingCanvas";
    static constexpr std::string_view LOADING = "LoadingCanvas/Loading";
    static constexpr std::string_view GENERAL_LOADING = "LoadingCanvas/Loading/General";
    static constexpr std::string_view GENERAL_LOADING_BAR =
            "LoadingCanvas/Loading/General/Card/Bar";
    static constexpr std::string_view GENERAL_LOADING_PERCENT =
            "LoadingCanvas/Loading/General/Card/Percent";
    static constexpr std::string_view CONTENT_LOADING = "LoadingCanvas/Loading/Content";
    static constexpr std::string_view CONTENT_LOADING_BAR =
            "LoadingCanvas/Loading/Content/Card/Bar";
    static constexpr std::string_view CONTENT_LOADING_PERCENT =
            "LoadingCanvas/Loading/Content/Card/Percent";
    static constexpr std::string_view POPUP = "LoadingCanvas/Popup";
    static constexpr std::string_view POPUP_WINDOW = "LoadingCanvas/Popup/Window";
    static constexpr std::string_view POPUP_MESSAGE = "LoadingCanvas/Popup/Window/Card/Message";
    static constexpr std::string_view POPUP_OK_BUTTON = "LoadingCanvas/Popup/Window/Card/OkButton";

    // The two components, for the start-up components that are given them in the scene.
    struct Built {
        UILoadingPanel& loading;
        UIPopup& popup;
    };

    LoadingBuilder() = delete;

    static Built Build(engine::Scene& scene);
};

}  // namespace tankyard
