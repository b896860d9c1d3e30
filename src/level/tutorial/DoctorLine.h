#pragma once

namespace game {

/// What the doctor says, in order. A line's number is the number of its text key.
enum class DoctorLine { Greeting, Patient, SetOff, Health, Medicine, Flasher, Pathogens, Ramming, Praise, Farewell };

} // namespace game
