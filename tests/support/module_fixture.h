// The fixture every test fixture builds on: a fresh machine (DOS files and drives, staged disk
// faults, screen memory, the keyboard device, the bell, the print-screen request and a recorded
// hang-up) and a fresh module (app::reset_module_state) before and after each test.
#pragma once
#include <gtest/gtest.h>

namespace test_support {

// The platform layer's stand-ins back to a machine just switched on.
void reset_machine();

class ModuleFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The same for tests that take a parameter.
template <class Param>
class ModuleParamFixture : public ModuleFixture, public ::testing::WithParamInterface<Param> {};

}  // namespace test_support
