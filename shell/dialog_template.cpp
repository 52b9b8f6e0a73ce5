#include "shell/dialog_template.h"

#include <cstdint>
#include <cstring>

namespace mevrolt {
namespace {

// A reader over the template's bytes that stops, instead of reading past
// the end, when the data is cut short.
class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    template <class T>
    T Take() {
        T value{};
        if (!Has(sizeof value)) return value;
        std::memcpy(&value, data_ + at_, sizeof value);  // not necessarily aligned
        at_ += sizeof value;
        return value;
    }
    // A zero-terminated UTF-16 text.
    void SkipText() {
        while (Has(2) && Take<std::uint16_t>() != 0) {}
    }
    // A name that is either a number (0xFFFF, then the number), nothing (a
    // single zero) or a text.
    void SkipNameOrNumber() {
        if (!Has(2)) return Fail();
        std::uint16_t first = 0;
        std::memcpy(&first, data_ + at_, sizeof first);
        if (first == 0xFFFF) {
            at_ += 4;
        } else {
            SkipText();
        }
    }
    void Skip(std::size_t bytes) {
        if (Has(bytes)) at_ += bytes;
    }
    void AlignToDword() { Skip((4 - at_ % 4) % 4); }
    bool Ok() const { return ok_ && at_ <= size_; }

private:
    bool Has(std::size_t bytes) {
        if (at_ + bytes > size_) Fail();
        return ok_;
    }
    void Fail() { ok_ = false; }

    const unsigned char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

// DLGTEMPLATEEX: version 1, signature 0xFFFF, help id, extended style,
// style, item count, x, y, cx, cy, menu, class, title, then with a font
// style its point size, weight, italic, character set and face name. Each
// item (DLGITEMTEMPLATEEX) starts on a 4-byte boundary: help id, extended
// style, style, x, y, cx, cy, a 32-bit id, class, title, and the size of the
// creation data that follows.
std::optional<DialogLayout> LoadDialogLayout(HINSTANCE instance, int templateId) {
    const HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    if (found == nullptr) return std::nullopt;
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(instance, found)));
    if (data == nullptr) return std::nullopt;
    Reader in(data, SizeofResource(instance, found));

    if (in.Take<std::uint16_t>() != 1 || in.Take<std::uint16_t>() != 0xFFFF) return std::nullopt;
    in.Skip(8);  // help id, extended style
    const auto style = in.Take<std::uint32_t>();
    const auto count = in.Take<std::uint16_t>();
    in.Skip(8);  // position and size
    in.SkipNameOrNumber();  // menu
    in.SkipNameOrNumber();  // class
    in.SkipText();          // title
    DialogLayout layout;
    if ((style & DS_SETFONT) != 0) {
        layout.pointSize = in.Take<std::uint16_t>();
        in.Skip(4);  // weight, italic, character set
        in.SkipText();
    }
    for (std::uint16_t i = 0; i < count && in.Ok(); ++i) {
        in.AlignToDword();
        in.Skip(12);  // help id, extended style, style
        const auto left = in.Take<std::int16_t>();
        const auto top = in.Take<std::int16_t>();
        const auto width = in.Take<std::int16_t>();
        const auto height = in.Take<std::int16_t>();
        const auto id = in.Take<std::int32_t>();
        in.SkipNameOrNumber();  // class
        in.SkipNameOrNumber();  // title
        in.Skip(in.Take<std::uint16_t>());
        layout.controls.push_back({id, {left, top, width, height}});
    }
    if (!in.Ok()) return std::nullopt;
    return layout;
}

}  // namespace mevrolt
