// The handler manager: handlers asked in registration order, the first that matches moves the element.
#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "Support/PlatformTest.h"
#include "VelaModel/Instance.h"

namespace
{
using qx::ElementTransformationHandlerManager;

// Claims elements of one name and notes which handler translated.
class NamedHandler : public qx::ElementTransformationHandler
{
public:
    // The log is kept by reference, so it must outlive each use of the handler; the fixture owns
    // it.
    NamedHandler(std::wstring claims, std::vector<std::wstring>& log, std::wstring self)
        : claims(std::move(claims)), log(log), self(std::move(self))
    {
    }
    bool Match(const vela::IElement* element) override
    {
        return element && element->GetBasicInformation()->GetName() == claims;
    }
    // Notes the handler before the base class moves the element, so a move that fails is logged
    // too.
    bool Translate(vela::IElement* element, const qx::ElementTransformationContext& context) override
    {
        log.push_back(self);
        return ElementTransformationHandler::Translate(element, context);
    }

private:
    std::wstring claims;
    std::vector<std::wstring>& log;
    std::wstring self;
};

class ElementTransformationHandlerManagerTest : public qxtest::ProjectDocumentTest
{
protected:
    ElementTransformationHandlerManager& Manager() { return *ElementTransformationHandlerManager::GetInstance(); }
    // Hands a new handler over to the manager and returns the manager's answer, false when it was
    // refused.
    bool Register(const std::wstring& claims, const std::wstring& self)
    {
        return Manager().Register(vela::MakeOwner<NamedHandler>(claims, log, self));
    }
    std::vector<std::wstring> log;
};

TEST_F(ElementTransformationHandlerManagerTest, FirstMatchingHandlerTranslates)
{
    // Handlers may be registered before the test starts, so later counts are compared with this
    // one and not with zero.
    const std::size_t loaded = Manager().GetHandlers().size();
    ASSERT_TRUE(Register(L"梁", L"first"));
    ASSERT_TRUE(Register(L"梁", L"second"));
    ASSERT_TRUE(Register(L"柱", L"third"));
    auto* beam = vela::AddElementTo(document.get(), vela::MakeOwner<vela::Instance>(vela::UniIdentity(), L"梁"));
    auto* column = vela::AddElementTo(document.get(), vela::MakeOwner<vela::Instance>(vela::UniIdentity(), L"柱"));
    auto* other = vela::AddElementTo(document.get(), vela::MakeOwner<vela::Instance>(vela::UniIdentity(), L"墙"));
    const qx::ElementTransformationContext context(vela::Vector3d(0, 3, 0));
    EXPECT_TRUE(Manager().TranslateElement(beam, context));
    EXPECT_TRUE(Manager().TranslateElement(column, context));
    // No handler claims this name, so the call gives false and the matrix stays as created.
    EXPECT_FALSE(Manager().TranslateElement(other, context));
    // The beam stops at the first handler, so the second is not logged; the column matches neither
    // and reaches the third.
    EXPECT_EQ((std::vector<std::wstring>{L"first", L"third"}), log);
    EXPECT_EQ(context.GetMatrix(), beam->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_EQ(vela::Matrix4d(), other->GetPositionBehavior()->GetTransformMatrix());

    // The reset drops the three handlers added here and keeps those counted at the start.
    vela::testcontrol::ResetPlatformState();
    EXPECT_EQ(loaded, Manager().GetHandlers().size());
}

TEST_F(ElementTransformationHandlerManagerTest, ATranslationThatWouldOverflowFailsAndLeavesTheElement)
{
    ASSERT_TRUE(Register(L"梁", L"first"));
    auto* beam = vela::AddElementTo(document.get(), vela::MakeOwner<vela::Instance>(vela::UniIdentity(), L"梁"));
    const qx::ElementTransformationContext far(vela::Vector3d(0, 1e308, 0));
    // The first move gives y = 1e308, which a double holds. A second would give 2e308, above the
    // largest double of about 1.8e308, so it is refused and the first one stands.
    EXPECT_TRUE(Manager().TranslateElement(beam, far));
    EXPECT_FALSE(Manager().TranslateElement(beam, far));
    EXPECT_EQ(far.GetMatrix(), beam->GetPositionBehavior()->GetTransformMatrix());
}

TEST_F(ElementTransformationHandlerManagerTest, RefusedRegistrationsKeepNothing)
{
    const std::size_t loaded = Manager().GetHandlers().size();
    EXPECT_FALSE(Manager().Register(vela::OwnerPtr<qx::ElementTransformationHandler>()));
    // Set only after the null check above, so that refusal is due to the null pointer alone.
    Manager().failures.refuseRegister = true;
    EXPECT_FALSE(Register(L"梁", L"refused"));
    EXPECT_EQ(loaded, Manager().GetHandlers().size());
}
} // namespace
