#pragma once

#include <string>

#include "progress/cloud/CloudDataType.h"

namespace game {

/// A record that can be kept in the cloud save.
class IPlayServicesCloudData {
public:
    virtual ~IPlayServicesCloudData() = default;

    virtual game::CloudDataType CloudDataType() const = 0;
    virtual std::string ToJson() const = 0;
};

} // namespace game
