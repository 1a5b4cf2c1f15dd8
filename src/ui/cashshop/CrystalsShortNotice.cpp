/*
 * Fills the shared two-button notice with the caller's message and names, then makes its action
 * button lead to the crystal store.
 */
#include "ui/cashshop/CrystalsShortNotice.h"

#include <utility>

#include "ui/cashshop/UIOpenCrystalStoreButton.h"
#include "ui/common/Widgets.h"

namespace tankyard {

engine::GameObject& CrystalsShortNotice(engine::GameObject& window, const CrystalsShortPaths& paths,
                                        std::string message) {
    // The paths supply only the names; where the notice goes is decided by `window`.
    const NoticeWithAction notice = Notice(window, PathName(paths.notice), std::move(message),
                                           {.okName = PathName(paths.okButton),
                                            .actionName = PathName(paths.storeButton),
                                            .actionCaption = "Get crystals"});
    notice.action.GetGameObject().AddComponent<UIOpenCrystalStoreButton>(notice.notice);
    return notice.notice;
}

}  // namespace tankyard
