// Remote configuration files (the server's and the data folder's override) and the typed
// reading of their values.
#include "platform/cloud/RemoteConfig.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto engine = fuzz::BootEngine([](engine::Scene&) {});
    fuzz::Input input(data, size);
    const std::string server = fuzz::ScratchFolder() + "/server.json";
    const std::string override = fuzz::ScratchFolder() + "/override.json";
    fuzz::WriteFile(server, input.Part());
    fuzz::WriteFile(override, input.Part());
    platform::cloud::RemoteConfig config({server, override, {}});
    config.PushUpdate({});
    auto activated = config.ActivateAsync();
    for (int i = 0; i < 3 && !activated.IsCompleted(); ++i) engine->Step();
    for (const auto& key : config.Keys()) {
        auto value = config.GetValue(key);
        value.BooleanValue();
        value.LongValue();
        value.DoubleValue();
    }
    platform::cloud::ConfigValue typed(input.Rest(), platform::cloud::ValueSource::RemoteValue);
    typed.BooleanValue();
    typed.LongValue();
    typed.DoubleValue();
    return 0;
}
