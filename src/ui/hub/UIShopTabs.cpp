/*
 * Shows the page of a toggle that is on and hides the others, at the start and whenever a toggle
 * changes.
 */
#include "ui/hub/UIShopTabs.h"

namespace tankyard {

void UIShopTabs::AddTab(engine::Toggle& toggle, engine::GameObject& page) {
    tabs_.push_back({&toggle, &page});
}

void UIShopTabs::Start() {
    for (const Tab& tab : tabs_) {
        if (engine::Toggle* toggle = tab.toggle.Get()) {
            Listen(toggle->onValueChanged, &UIShopTabs::OnTabChanged);
        }
    }
    ShowPages();
}

// The new value is ignored because ShowPages reads all the toggles, so repeated calls do no harm.
void UIShopTabs::OnTabChanged(bool /*isOn*/) {
    ShowPages();
}

void UIShopTabs::ShowPages() {
    for (const Tab& tab : tabs_) {
        if (tab.toggle && tab.page) {
            tab.page->SetActive(tab.toggle->IsOn());
        }
    }
}

}  // namespace tankyard
