/*
 * Exercises the small value wrappers: setting, changing and saving them, reading a switch through
 * a null pointer, and choosing between a constant and a variable. Each test builds its own
 * variables on the stack, so no assets are needed.
 */
#include "engine/log/LogCapture.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/DoubleVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntReference.h"
#include "game/foundation/variables/IntVariable.h"

#include <gtest/gtest.h>

namespace {

using namespace Zentavo::Common;

TEST(VariablesTest, ApplyingAChangeCopiesSwitchesAndAddsNumbers) {
    BoolVariable on;
    on.SetValue(true);
    on.ApplyChange(true);
    EXPECT_TRUE(on.Value) << "no toggling";
    on.ApplyChange(false);
    EXPECT_FALSE(on.Value);

    // An int change is added, whether given as a number or as another variable: 5 - 3 = 2, then 2
    // + 4 = 6. SetValue replaces instead, giving 4.
    IntVariable level;
    level.SetValue(5);
    level.ApplyChange(-3);
    EXPECT_EQ(level.Value, 2);
    IntVariable other;
    other.SetValue(4);
    level.ApplyChange(other);
    EXPECT_EQ(level.Value, 6);
    level.SetValue(other);
    EXPECT_EQ(level.Value, 4);

    FloatVariable xp;
    xp.ApplyChange(0.25f);
    xp.ApplyChange(0.5f);
    EXPECT_FLOAT_EQ(xp.Value, 0.75f);

    DoubleVariable cash;
    cash.SetValue(100.0);
    // Nothing stops a value at zero: 100 - 250.5 = -150.5.
    cash.ApplyChange(-250.5);
    EXPECT_DOUBLE_EQ(cash.Value, -150.5);
}

TEST(VariablesTest, AVariableIsSavedWithItsValueEvenAtItsDefault) {
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(BoolVariable()), R"({"v":false})");
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(IntVariable()), R"({"v":0})");
    FloatVariable time;
    time.SetValue(12.5f);
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(time), R"({"v":12.5})");
}

TEST(VariablesTest, AMissingSwitchReadsAsOffAndSaysSo) {
    engine::LogCapture log;
    EXPECT_FALSE(BoolVariable::ValueOf(nullptr));
    // Comparing the whole list also proves that exactly one error is logged.
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Error),
              (std::vector<std::string>{"Null reference from BoolVariable. Did you forget to assign it?"}));
}

TEST(VariablesTest, AReferenceMadeFromAConstantKeepsItUntilToldOtherwise) {
    IntVariable variable;
    variable.SetValue(9);
    IntReference reference(3);
    // Assigning a variable does not switch the source; UseConstant decides at each read.
    reference.Variable = &variable;
    EXPECT_EQ(reference.Value(), 3);
    reference.UseConstant = false;
    EXPECT_EQ(static_cast<int>(reference), 9);
}

} // namespace
