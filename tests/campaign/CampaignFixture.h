#pragma once

// A campaign controller on its parts and a fake main form, over a campaign folder and save slots
// written from tables (tests/support/CampaignFiles.h).

#include "game/campaign/ztGameMain.h"
#include "tests/support/CampaignFiles.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

namespace zt::test {

class CampaignTest : public ::testing::Test {
protected:
    GamePartsFixture parts;
    FakeMainForm form;
    CampaignPlan plan;

    CampaignTest() { parts.WriteWave("sounds/music/loop.wav"); }

    // The plan written as the campaign folder "camp\", then the controller made from it (and from a
    // slot when save is given, "save2\").
    std::unique_ptr<TGameMain> Create(const std::string& save = "", const std::string& title = "Test") {
        WriteCampaign(parts, "camp", plan);
        return std::make_unique<TGameMain>(parts.Parts, form, "camp\\", save, title);
    }

    // The text creation fails with; empty when it went through.
    std::string CreationError(const std::string& save = "") {
        try {
            Create(save);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    std::string Read(const std::string& relative) const { return TempFolder::Read(parts.Path(relative)); }
};

} // namespace zt::test
