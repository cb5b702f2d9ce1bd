// Fixtures that give each test a clean platform and, where needed, a fresh document.
#pragma once

#include "VelaDevService/DebugMessageMgr.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/Document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qxtest
{
/// Resets every platform switch and record before and after the test, and records the calls in between.
class PlatformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vela::testcontrol::ResetPlatformState();
        vela::testcontrol::SetCallRecording(true);
    }
    void TearDown() override { vela::testcontrol::ResetPlatformState(); }
};

/// A fresh project document with the built-in categories and a tree holding only the root.
class ProjectDocumentTest : public PlatformTest
{
protected:
    vela::OwnerPtr<vela::Document> document = vela::Document::CreateProject();
};

class FamilyDocumentTest : public PlatformTest
{
protected:
    vela::OwnerPtr<vela::Document> document = vela::Document::CreateFamily();
};

/// The recorded warnings, as "function: message" lines, in order.
std::vector<std::string> WarningLines();
void ClearWarnings();
} // namespace qxtest
