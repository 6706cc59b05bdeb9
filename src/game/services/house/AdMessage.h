#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"
#include "game/services/ads/AdInfo.h"

namespace talvoran {

class Text;

/// Where the game's own promotions lead. Without an address nothing is opened.
struct StorePage {
    std::string playstoreURL, amazonURL;
    bool isAmazonBuild = false;

    const std::string& Address() const { return isAmazonBuild ? amazonURL : playstoreURL; }
    /// Whether the browser was given the page.
    bool Open() const;

    /// For the `Describe` of a class that derives from this.
    static void DescribePage(auto& type) {
        type.template Field<&StorePage::playstoreURL>()
            .template Field<&StorePage::amazonURL>()
            .template Field<&StorePage::isAmazonBuild>();
    }
};

/// A popup that promotes the game's own store page, with the next of its pictures each time.
class AdMessage : public Component, public SceneSingle<AdMessage>, public StorePage {
public:
    List<Ref<Object>> messages;
    Ref<Object> canvas;
    Ref<Text> titleTxt;

    virtual void Show(Callback onClose, const std::string& title);
    virtual void Back();
    void CenterBtnAct();

    static void Describe(Type<AdMessage>& type);

protected:
    void OpenStoreURL() const;
    void Close();

    Callback callback;

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    Object& Picture() const;

    static inline PerRun<int> picIndex;
};

/// A promotion without title or pictures, which keeps the banner away while it is open.
class AdStore : public AdMessage {
public:
    AD::AdInfo adinfo;

    void Show(Callback onClose, const std::string& title) override;
    void Back() override;
    void ShowStore() { CenterBtnAct(); }

    static void Describe(Type<AdStore>& type);

private:
    void Started() override { canvas->SetActive(false); }
};

}  // namespace talvoran
