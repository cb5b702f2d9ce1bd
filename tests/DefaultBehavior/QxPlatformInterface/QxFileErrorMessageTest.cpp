// The texts of the platform's load and save error codes, through the translator.
#include "QxFileErrorMessage.h"

#include "Support/MarkedTranslations.h"
#include "Support/PlatformTest.h"
#include "VelaDevService/StringUtil.h"

#include <climits>

namespace
{
// Installs a marked translation for each text the tables expect, so a message that skipped the
// translator would come back unmarked and fail.
class FileErrorMessageTest : public qxtest::PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        qxtest::InstallMarkedTranslations(
            {L"没有错误", L"路径不存在", L"不是文件", L"文件破损", L"模型加载错误", L"材质加载错误",
             L"文件被另一个程序占用，以只读方式打开", L"文档已经打开，重复打开已打开的文档", L"文档已经被链接方式打开",
             L"对象含有错误数据", L"含有不认识的对象，可能数据定义模块未加载", L"材质不能保存", L"未知错误"});
    }
};

TEST_F(FileErrorMessageTest, EveryLoadErrorHasItsText)
{
    // Plain numbers fix the codes themselves, so reordering the enumeration would be noticed.
    // Codes 6 and 7 share one text; 12, -1 and INT_MIN get the text for unknown errors instead of
    // running past a table.
    const std::pair<int, std::wstring> rows[] = {
        {0, L"没有错误"},
        {1, L"路径不存在"},
        {2, L"不是文件"},
        {3, L"文件破损"},
        {4, L"模型加载错误"},
        {5, L"材质加载错误"},
        {6, L"文件被另一个程序占用，以只读方式打开"},
        {7, L"文件被另一个程序占用，以只读方式打开"},
        {8, L"文档已经打开，重复打开已打开的文档"},
        {9, L"文档已经被链接方式打开"},
        {10, L"对象含有错误数据"},
        {11, L"含有不认识的对象，可能数据定义模块未加载"},
        {12, L"未知错误"},
        {-1, L"未知错误"},
        {INT_MIN, L"未知错误"},
    };
    for (const auto& [value, text] : rows)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(qxtest::Marked(text),
                  qx::QxFileErrorMessage::GetOpenErrorMessage(static_cast<vela::DocumentLoadError>(value)));
    }
}

TEST_F(FileErrorMessageTest, EverySaveErrorHasItsText)
{
    // Only 0 to 2 have a text of their own. Code 3 means a broken file when loading, but here it
    // is already unknown.
    const std::pair<int, std::wstring> rows[] = {
        {0, L"没有错误"}, {1, L"路径不存在"}, {2, L"材质不能保存"}, {3, L"未知错误"}, {-1, L"未知错误"},
    };
    for (const auto& [value, text] : rows)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(qxtest::Marked(text),
                  qx::QxFileErrorMessage::GetSaveErrorMessage(static_cast<vela::DocumentSaveError>(value)));
    }
}
} // namespace
