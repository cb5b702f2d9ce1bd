// Texts for the user of the platform's load and save error codes.
#include "QxFileErrorMessage.h"

#include "QxTranslate.h"

#include <cstdint>

namespace qx
{
namespace
{
// Turns a load or save error code into translated text for the user. Each public getter casts its
// enum to a 32-bit integer and passes it, with the table for that kind of error, to one shared
// lookup.
struct ErrorText
{
    std::int32_t value;
    const wchar_t* text;
};

const ErrorText OpenErrorTexts[] = {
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
};

const ErrorText SaveErrorTexts[] = {
    {0, L"没有错误"},
    {1, L"路径不存在"},
    {2, L"材质不能保存"},
};

// Compares the value field of each row, so a row's position does not matter. Save error 2 matches
// the third row; save error 3 matches none and gets the unknown-error text.
template <std::size_t N> std::wstring TextOf(const ErrorText (&table)[N], std::int32_t value)
{
    for (const ErrorText& row : table)
        if (row.value == value)
            return detail::Translate(row.text);
    return detail::Translate(L"未知错误");
}
} // namespace

std::wstring QxFileErrorMessage::GetOpenErrorMessage(vela::DocumentLoadError error)
{
    return TextOf(OpenErrorTexts, static_cast<std::int32_t>(error));
}

std::wstring QxFileErrorMessage::GetSaveErrorMessage(vela::DocumentSaveError error)
{
    return TextOf(SaveErrorTexts, static_cast<std::int32_t>(error));
}

// Nothing is copied here or in the move assignment, as the class has no data members.
QxFileErrorMessage& QxFileErrorMessage::operator=(const QxFileErrorMessage&)
{
    return *this;
}
QxFileErrorMessage& QxFileErrorMessage::operator=(QxFileErrorMessage&&) noexcept
{
    return *this;
}
} // namespace qx
