#include "shell/dialog_init_data.h"

#include <cstdint>
#include <cstring>

#include "res/resource_ids.h"

namespace mevrolt {
namespace {

// The data names its messages by their 16-bit numbers; each maps to the
// message that adds an item today.
struct AddMessage {
    std::uint16_t recorded;
    UINT current;
};
constexpr AddMessage kAddMessages[] = {{0x0401, LB_ADDSTRING}, {0x0403, CB_ADDSTRING}};

template <class T>
T Read(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);  // the records are not aligned
    return value;
}

}  // namespace

// Each record: control id (16 bits), message (16 bits), size of the data that
// follows (32 bits), then the data, here an ANSI text with its final zero.
// A zero id ends the list.
void ExecuteDialogInit(HWND dialog, HINSTANCE instance, int templateId) {
    const HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(RT_DIALOG_INIT));
    if (found == nullptr) return;
    const HGLOBAL loaded = LoadResource(instance, found);
    const auto* data = static_cast<const unsigned char*>(LockResource(loaded));
    if (data == nullptr) return;
    const DWORD size = SizeofResource(instance, found);
    constexpr DWORD kHeader = 8;

    for (DWORD at = 0; at + sizeof(std::uint16_t) <= size;) {
        const auto control = Read<std::uint16_t>(data + at);
        if (control == 0 || at + kHeader > size) break;
        const auto recorded = Read<std::uint16_t>(data + at + 2);
        const auto length = Read<std::uint32_t>(data + at + 4);
        const unsigned char* text = data + at + kHeader;
        if (length > size - at - kHeader) break;
        at += kHeader + length;
        if (length == 0 || text[length - 1] != 0) continue;
        for (const AddMessage& add : kAddMessages) {
            if (add.recorded == recorded) {
                SendDlgItemMessageA(dialog, control, add.current, 0, reinterpret_cast<LPARAM>(text));
            }
        }
    }
}

}  // namespace mevrolt
