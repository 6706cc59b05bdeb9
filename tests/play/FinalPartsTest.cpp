// Parts of the shipped scenes that only some builds or some moments show: what the title offers by the store the game
// is sold in.
#include "support/Menus.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

using PlayFinalParts = Sortie;

TEST_F(PlayFinalParts, OnlyTheGameThatIsDownloadedDirectlyHasItsOwnButtonToQuitOnTheTitle) {
    BootToMenu(*this);
    ASSERT_TRUE(Named("Title/Menu/Modes/Campaign").IsActive());
    EXPECT_TRUE(Named("Title/Menu/Modes/More/Quit").IsActive());
    Click("Title/Menu/Modes/More/Quit");
    EXPECT_TRUE(Shows("Are you sure?")) << "asks first";

    WriteDataFile("platform.json", R"({"store": "Market"})");
    Restart();
    BootToMenu(*this);
    ASSERT_TRUE(Named("Title/Menu/Modes/Campaign").IsActive());
    EXPECT_FALSE(Named("Title/Menu/Modes/More/Quit").IsActive()) << "a phone's store build leaves by the phone";
    EXPECT_TRUE(Named("Title/Menu/Modes/More/Credits").IsActive());
}

}  // namespace

}  // namespace talvoran
