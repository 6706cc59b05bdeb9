#include "engine/scene/Type.h"
#include "engine/system/Device.h"
#include "engine/system/PlatformSettings.h"
#include "game/app/CustomLogger.h"
#include "game/profile/FileUtils.h"

namespace talvoran {

/// Writes a message to an encrypted file when it starts, to try the file store on a new machine.
class TestFileWrite : public Component {
public:
    std::string testMsg;

    static void Describe(Type<TestFileWrite>& type) { type.Field<&TestFileWrite::testMsg>(); }

private:
    void Started() override {
        CustomLogger::Log("testMsg: " + testMsg);
        Zarvel::FileUtils().SaveEncryptedToFile("testfile1.dat", testMsg,
                                                PlatformSettings::GetString("testFilePassPrefix") + Device::Name());
    }
};
TALVORAN_COMPONENT(TestFileWrite);

}  // namespace talvoran
