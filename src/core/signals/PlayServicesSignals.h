#pragma once

#include "progress/cloud/CloudDataType.h"

namespace game {

class IPlayServicesCloudData;

/// The player asks to sign in.
struct SignalCoreInputConnectPlayServices {};

/// Play services are configured and a sign-in is possible.
struct SignalCoreGameServicesAvailable {};

/// A silent or interactive sign-in has finished.
struct SignalCorePlayServicesConnected {
    bool IsSuccess = false;
};

/// Asks for a record to be written to the cloud save. The record lives only during the hand-out.
struct SignalCoreSaveToPlayServicesCloud {
    const IPlayServicesCloudData* CloudData = nullptr;
};

/// Asks for a record of the cloud save; answered by `SignalCoreLoadedCloudData`.
struct SignalCoreLoadFromPlayServicesCloud {
    CloudDataType DataType{};
};

struct SignalCoreLoadedCloudData {
    game::CloudDataType CloudDataType{};
    /// Null when nothing has been saved yet.
    const IPlayServicesCloudData* CloudData = nullptr;
};

struct SignalMenuClickShowLeaderboards {};

} // namespace game
