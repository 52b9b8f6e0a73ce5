// The main window as a user meets it: the real dialog from the program's
// resources, its own message handling, the real controls and message boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "form/control_ids.h"
#include "form/form_items.h"
#include "mevrolt_version.h"
#include "shell/mevrolt_app.h"
#include "shell/fit_to_controls.h"
#include "shell/main_dialog.h"
#include "window_driver.h"

namespace mevrolt {
namespace {

using test::PressKey;
using test::Pump;
using test::WindowText;

std::vector<std::wstring> Texts(std::span<const std::wstring_view> items) {
    return {items.begin(), items.end()};
}

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

SIZE SizeOf(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }

class MainDialogTest : public testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        // As the application object does before it runs the dialog.
        theApp.mainWindow = &dialog;
        ASSERT_TRUE(dialog.Create(nullptr));
        Pump(dialog);
    }
    void TearDown() override { theApp.mainWindow = nullptr; }

    HWND Window() const { return dialog.Handle(); }
    RECT Outer() const {
        RECT window{};
        GetWindowRect(Window(), &window);
        return window;
    }
    // Centred in the work area (there is no owner), and inside it.
    void ExpectCentredInTheWorkArea() const {
        const RECT window = Outer();
        const RECT work = WorkAreaOf(Window());
        EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
        EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);
        EXPECT_LE(SizeOf(window).cx, SizeOf(work).cx);
        EXPECT_LE(SizeOf(window).cy, SizeOf(work).cy);
    }
    // Every control of the template, shown or hidden (rows appear with the
    // channel count), lies wholly inside the client area. Answers the
    // rectangle the controls take together.
    RECT ExpectEveryControlInside() const {
        RECT client{};
        GetClientRect(Window(), &client);
        std::vector<int> outside;
        RECT bounds{client.right, client.bottom, 0, 0};
        for (HWND child : test::Children(Window())) {
            RECT r{};
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&r), 2);
            if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) {
                outside.push_back(GetDlgCtrlID(child));
            }
            bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                      std::max(bounds.bottom, r.bottom)};
        }
        EXPECT_EQ(test::Children(Window()).size(), 180u);
        EXPECT_EQ(outside, std::vector<int>{}) << "client area " << client.right << " x " << client.bottom;
        return bounds;
    }
    HWND Item(int id) const { return GetDlgItem(Window(), id); }
    std::wstring Text(int id) const { return WindowText(Item(id)); }
    bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    int Selection(int id) const { return static_cast<int>(SendMessageW(Item(id), CB_GETCURSEL, 0, 0)); }

    std::vector<std::wstring> Items(int id) const {
        std::vector<std::wstring> items;
        const auto count = SendMessageW(Item(id), CB_GETCOUNT, 0, 0);
        for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(Item(id), CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                SendMessageW(Item(id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
            items.push_back(text);
        }
        return items;
    }
    std::wstring Shown(int id) const {
        const int selection = Selection(id);
        return selection < 0 ? L"" : Items(id).at(static_cast<std::size_t>(selection));
    }

    void Click(int id) {
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        Pump(dialog);
    }
    // What the combo box does when the user picks an item from its list.
    void Choose(int id, int position) {
        SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
        Pump(dialog);
    }
    // Tab-like: the dialog manager moves the focus (a push button becomes the default).
    void Focus(int id) {
        SendMessageW(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
        Pump(dialog);
    }
    void ClickWithMessageBoxes(int id, std::vector<test::MessageBoxView>& seen) {
        test::WithModal([&] { SendMessageW(Item(id), BM_CLICK, 0, 0); },
                        [&](HWND box) {
                            seen.push_back(test::ReadMessageBox(box));
                            test::PressOk(box);
                        });
        Pump(dialog);
    }

    CMevroltDlg dialog;
};

TEST_F(MainDialogTest, StartsWithTitleSizeIconsAndAboutItem) {
    EXPECT_EQ(WindowText(Window()), L"Mevrolt  - Version " MEVROLT_VERSION);

    // The template fits 780 x 700 at 96 dpi, so the window keeps that size.
    ASSERT_EQ(ScreenDpi(), 96);
    EXPECT_EQ(SizeOf(Outer()).cx, 780);
    EXPECT_EQ(SizeOf(Outer()).cy, 700);
    ExpectCentredInTheWorkArea();
    ExpectEveryControlInside();

    const HMENU menu = GetSystemMenu(Window(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), 16u);
    std::array<wchar_t, 64> about{};
    GetMenuStringW(menu, static_cast<UINT>(count - 1), about.data(), static_cast<int>(about.size()), MF_BYPOSITION);
    EXPECT_STREQ(about.data(), L"Mevrolt 정보(&A)...");
    EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
              static_cast<UINT>(MF_SEPARATOR));

    const auto big = SendMessageW(Window(), WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(big, 0);
    EXPECT_EQ(SendMessageW(Window(), WM_GETICON, ICON_SMALL, 0), big);
    EXPECT_EQ(SendMessageW(Window(), WM_QUERYDRAGICON, 0, 0), big);
}

TEST_F(MainDialogTest, StartsWithTheFormRulesApplied) {
    for (int id : {ids::kVideoGroup, ids::kNtsc, ids::kPal}) EXPECT_FALSE(Visible(id)) << id;
    for (int id : ids::kChannelRadios) EXPECT_TRUE(Visible(id) && Enabled(id)) << id;
    EXPECT_FALSE(Enabled(ids::kCustomSize));
    EXPECT_TRUE(Enabled(ids::kPresetList));
    EXPECT_TRUE(Checked(ids::k16Ch));
    EXPECT_TRUE(Checked(ids::kPresetRadio));
    EXPECT_EQ(Text(ids::kCustomSize), L"1024");

    EXPECT_EQ(Items(ids::kModelList), Texts(items::kModels));
    EXPECT_EQ(Selection(ids::kModelList), 0);
    EXPECT_EQ(Items(ids::kPresetList), Texts(items::kDiskPresets));
    EXPECT_EQ(Selection(ids::kPresetList), 0);
    for (int column = 0; column < ids::kColumnCount; ++column) {
        const auto expected = Texts(items::kTemplateColumns[static_cast<std::size_t>(column)]);
        for (int row = 0; row < ids::kColumnBlock; ++row) {
            const int id = ids::AllList(column) + row;
            EXPECT_EQ(Items(id), expected) << id;
            EXPECT_EQ(Selection(id), 0) << id;
        }
    }
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_TRUE(Checked(ids::CameraCheck(camera))) << camera;
        EXPECT_EQ(Text(ids::HourText(camera)), L"") << camera;
        EXPECT_EQ(Text(ids::DayText(camera)), L"") << camera;
    }
    for (int id = ids::kTotalHourText; id <= ids::kFullRecordDaysText; ++id) EXPECT_EQ(Text(id), L"") << id;
    const std::array<std::wstring, 5> legend = {L"352 x 240", L"704 x 240", L"704 x 480", L"1280 x 720",
                                                L"1920 x 1080"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Text(ids::LegendText(row)), legend[row]) << row;
    EXPECT_EQ(GetFocus(), Item(ids::kModelList));
}

// The template: 180 controls, where the layout puts them, and the tab order
// (model list, ALL row, camera lists column by column, disk size, CALCULATE,
// camera check boxes; the disabled custom size is passed over).
TEST_F(MainDialogTest, TemplateHoldsTheLayoutAndTabOrder) {
    EXPECT_EQ(test::Children(Window()).size(), 180u);

    struct Placement {
        int id;
        RECT units;  // left, top, width, height in dialog units
        const wchar_t* className;
    };
    const Placement placements[] = {
        {ids::kModelList, {13, 9, 90, 30}, L"ComboBox"},
        {ids::k16Ch, {183, 11, 28, 10}, L"Button"},
        {ids::kPal, {270, 11, 28, 10}, L"Button"},
        {ids::CameraCheck(15), {18, 258, 39, 10}, L"Button"},
        {ids::AllList(ids::kAudio), {269, 43, 48, 30}, L"ComboBox"},
        {ids::CameraList(ids::kResolution, 0), {57, 62, 48, 30}, L"ComboBox"},
        {ids::CameraList(ids::kFrameRate, 15), {216, 257, 48, 30}, L"ComboBox"},
        {ids::HourText(0), {339, 65, 37, 8}, L"Static"},
        {ids::DayText(15), {385, 260, 37, 8}, L"Static"},
        {ids::kPresetList, {63, 277, 48, 30}, L"ComboBox"},
        {ids::kCustomRadio, {122, 278, 11, 10}, L"Button"},
        {ids::kCustomSize, {135, 276, 81, 14}, L"Edit"},
        {ids::kFullRecordDaysText, {148, 367, 45, 8}, L"Static"},
        {ids::LegendText(4), {340, 339, 51, 8}, L"Static"},
        {ids::kCalculate, {247, 352, 173, 29}, L"Button"},
    };
    for (const Placement& p : placements) {
        // Each of the four numbers is mapped on its own, as the dialog
        // manager maps a control's position and size.
        RECT expected = p.units;
        MapDialogRect(Window(), &expected);
        RECT actual{};
        GetWindowRect(Item(p.id), &actual);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_EQ(test::ClassName(Item(p.id)), p.className) << p.id;
        EXPECT_EQ(actual.left, expected.left) << p.id;
        EXPECT_EQ(actual.top, expected.top) << p.id;
        EXPECT_EQ(actual.right - actual.left, expected.right) << p.id;
        // A closed combo box is as high as its edit field, not its dropped list.
        if (std::wstring(p.className) != L"ComboBox") {
            EXPECT_EQ(actual.bottom - actual.top, expected.bottom) << p.id;
        }
    }
    for (int id : {ids::kModelList, ids::kPresetList, ids::AllList(ids::kQuality)}) {
        EXPECT_EQ(GetWindowLongW(Item(id), GWL_STYLE) & 0x3, CBS_DROPDOWNLIST) << id;
    }

    // Radio buttons have no tab stop in the template, but the checked one of
    // each group takes one (the button control does that), so 16CH and the
    // preset radio are in the cycle too.
    std::vector<int> expected = {ids::kModelList, ids::k16Ch};
    for (int column = 0; column < ids::kColumnCount; ++column) expected.push_back(ids::AllList(column));
    for (int column = 0; column < ids::kColumnCount; ++column) {
        for (int camera = 0; camera < kCameraCount; ++camera) expected.push_back(ids::CameraList(column, camera));
    }
    expected.insert(expected.end(), {ids::kPresetRadio, ids::kPresetList, ids::kCalculate});
    for (int camera = 0; camera < kCameraCount; ++camera) expected.push_back(ids::CameraCheck(camera));

    std::vector<int> order;
    HWND control = Item(ids::kModelList);
    do {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(Window(), control, FALSE);
    } while (control != nullptr && control != Item(ids::kModelList) && order.size() < 200);
    EXPECT_EQ(order, expected);
}

TEST_F(MainDialogTest, CalculateShowsTheWorkedExample) {
    Click(ids::kCalculate);

    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Text(ids::HourText(camera)), L"617.04") << camera;
        EXPECT_EQ(Text(ids::DayText(camera)), L"14.46") << camera;
    }
    EXPECT_EQ(Text(ids::kTotalHourText), L"9,872.58");
    EXPECT_EQ(Text(ids::kTotalDayText), L"231.39");
    EXPECT_EQ(Text(ids::kHddSizeText), L"1 TB");
    EXPECT_EQ(Text(ids::kFullRecordHoursText), L"106.21 Hour");
    EXPECT_EQ(Text(ids::kFullRecordDaysText), L"4.43 Day");
}

TEST_F(MainDialogTest, RefusedRequestShowsTheLimitMessageAndChangesNothing) {
    Choose(ids::CameraList(ids::kResolution, 0), 1);  // "Half D1": load 510 over 480
    std::vector<test::MessageBoxView> seen;
    ClickWithMessageBoxes(ids::kCalculate, seen);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, L"It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.");
    EXPECT_EQ(seen[0].caption, test::ProgramStem());
    EXPECT_FALSE(seen[0].hasIcon);
    EXPECT_EQ(Text(ids::HourText(0)), L"");
    EXPECT_EQ(Text(ids::kTotalHourText), L"");
    EXPECT_FALSE(dialog.Ended());
}

// A custom size that is no number: the request for a number comes with the
// exclamation icon, and afterwards the field has the focus with its whole
// text selected, ready to be typed over.
TEST_F(MainDialogTest, CustomSizeThatIsNoNumberAsksForANumber) {
    Click(ids::kCustomRadio);
    EXPECT_TRUE(Enabled(ids::kCustomSize));
    EXPECT_FALSE(Enabled(ids::kPresetList));
    SetWindowTextW(Item(ids::kCustomSize), L"abc");

    std::vector<test::MessageBoxView> seen;
    ClickWithMessageBoxes(ids::kCalculate, seen);

    ASSERT_FALSE(seen.empty());
    for (const auto& box : seen) {
        EXPECT_EQ(box.text, L"숫자를 입력하십시오.");
        EXPECT_EQ(box.caption, test::ProgramStem());
        EXPECT_TRUE(box.hasIcon);
    }
    EXPECT_EQ(GetFocus(), Item(ids::kCustomSize));
    DWORD start = 1, end = 0;
    SendMessageW(Item(ids::kCustomSize), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(Text(ids::kCustomSize).size()));
    EXPECT_FALSE(dialog.Ended());
}

// Enter and Escape never end the dialog nor press a button; space presses
// the focused button by the button's own handling; F1 (no help file) changes
// nothing.
TEST_F(MainDialogTest, KeyboardFilterKeepsEnterAndEscapeFromTheDialogManager) {
    struct Case {
        const char* name;
        int focus;
        UINT key;
        bool calculates;
    };
    const Case cases[] = {
        {"Escape on the model list", ids::kModelList, VK_ESCAPE, false},
        {"Enter on the model list", ids::kModelList, VK_RETURN, false},
        {"Escape on CALCULATE", ids::kCalculate, VK_ESCAPE, false},
        {"Enter on CALCULATE", ids::kCalculate, VK_RETURN, false},
        {"F1 on CALCULATE", ids::kCalculate, VK_F1, false},
        {"Space on CALCULATE", ids::kCalculate, VK_SPACE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowTextW(Item(ids::kTotalHourText), L"");
        Focus(c.focus);
        ASSERT_EQ(GetFocus(), Item(c.focus));
        PressKey(dialog, c.key);
        EXPECT_FALSE(dialog.Ended());
        EXPECT_TRUE(IsWindowVisible(Window()));
        EXPECT_EQ(Text(ids::kTotalHourText), c.calculates ? L"9,872.58" : L"");
        EXPECT_EQ(Shown(ids::kModelList), L"SD(CIF/480): Corvane");
    }

    Focus(ids::CameraCheck(2));
    PressKey(dialog, VK_SPACE);
    EXPECT_FALSE(Checked(ids::CameraCheck(2)));
    PressKey(dialog, VK_SPACE);
    EXPECT_TRUE(Checked(ids::CameraCheck(2)));
}

// The About box opens for every system command whose low 16 bits lie in
// 16..31, disables the main window while it runs, and closes on Enter and
// on Escape although the main window filters both.
TEST_F(MainDialogTest, AboutBoxOpensFromTheSystemMenuAndClosesByKey) {
    struct Case {
        WPARAM command;
        UINT key;
    };
    for (const Case c : {Case{16, VK_RETURN}, Case{31, VK_ESCAPE}, Case{0x10010, VK_RETURN}}) {
        SCOPED_TRACE(c.command);
        std::vector<std::wstring> texts;
        bool ownerDisabled = false;
        bool hasIcon = false;
        const int opened = test::WithModal(
            [&] { SendMessageW(Window(), WM_SYSCOMMAND, c.command, 0); },
            [&](HWND about) {
                texts.push_back(WindowText(about));
                for (HWND child : test::Children(about)) {
                    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                        test::ClassName(child) == L"Static") {
                        hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
                    } else {
                        texts.push_back(WindowText(child));
                    }
                }
                ownerDisabled = IsWindowEnabled(Window()) == FALSE;
                const HWND focus = GetFocus();
                test::PostKey(focus != nullptr ? focus : about, c.key);
            });
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"Mevrolt", L"" MEVROLT_ABOUT_TEXT, L"DVR storage calculator", L"확인"}));
        EXPECT_TRUE(hasIcon);
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(IsWindowEnabled(Window()));
        EXPECT_FALSE(dialog.Ended());
    }

    const int opened = test::WithModal([&] { SendMessageW(Window(), WM_SYSCOMMAND, 32, 0); },
                                       [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
    EXPECT_EQ(opened, 0);
}

TEST_F(MainDialogTest, ModelChangesSetChannelRadiosRowsAndLists) {
    struct Case {
        int model;
        std::array<bool, 3> radiosEnabled;
        int radioOn;
        int rowsShown;
        const wchar_t* resolution;
        const wchar_t* frameRate;
    };
    const Case cases[] = {
        {2, {true, false, false}, ids::k4Ch, 4, L"1080P", L"15"},
        {3, {false, true, true}, ids::k16Ch, 16, L"1080P", L"15"},
        {0, {true, true, true}, ids::k16Ch, 16, L"CIF", L"30"},
        {1, {true, true, true}, ids::k16Ch, 16, L"D1", L"30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Choose(ids::kModelList, c.model);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Enabled(ids::kChannelRadios[i]), c.radiosEnabled[i]) << i;
        EXPECT_TRUE(Checked(c.radioOn));
        for (int camera = 0; camera < kCameraCount; ++camera) {
            const bool shown = camera < c.rowsShown;
            EXPECT_EQ(Visible(ids::CameraCheck(camera)), shown) << camera;
            EXPECT_EQ(Visible(ids::DayText(camera)), shown) << camera;
            if (!shown) continue;
            EXPECT_EQ(Shown(ids::CameraList(ids::kResolution, camera)), c.resolution) << camera;
            EXPECT_EQ(Shown(ids::CameraList(ids::kFrameRate, camera)), c.frameRate) << camera;
        }
        EXPECT_EQ(Shown(ids::AllList(ids::kResolution)), c.resolution);
    }
}

// The combo box's own notification, from a key pressed on it, reaches the
// form: Down on the model list picks the next model.
TEST_F(MainDialogTest, ArrowKeyOnTheModelListChangesTheModel) {
    Focus(ids::kModelList);
    PressKey(dialog, VK_DOWN);
    EXPECT_EQ(Shown(ids::kModelList), L"SD(D1/480): Ilsen");
    EXPECT_EQ(Shown(ids::CameraList(ids::kResolution, 7)), L"D1");

    Click(ids::k8Ch);
    EXPECT_TRUE(Visible(ids::CameraCheck(7)));
    EXPECT_FALSE(Visible(ids::CameraCheck(8)));
}

// The custom-size field is in the custom radio's keyboard group: an arrow
// key on the focused radio moves into the field, and the disk size stays
// the typed one.
TEST_F(MainDialogTest, ArrowKeyOnTheCustomRadioKeepsCustomMode) {
    for (UINT key : {VK_DOWN, VK_RIGHT}) {
        SCOPED_TRACE(key);
        Click(ids::kCustomRadio);
        Focus(ids::kCustomRadio);
        ASSERT_EQ(GetFocus(), Item(ids::kCustomRadio));
        PressKey(dialog, key);

        EXPECT_EQ(GetFocus(), Item(ids::kCustomSize));
        EXPECT_TRUE(Checked(ids::kCustomRadio));
        EXPECT_FALSE(Checked(ids::kPresetRadio));
        EXPECT_TRUE(Enabled(ids::kCustomSize));
        EXPECT_FALSE(Enabled(ids::kPresetList));
        Click(ids::kCalculate);
        EXPECT_EQ(Text(ids::kHddSizeText), L"1024 GB");
    }
}

// The window's size rule with made-up numbers: controls that need
// 1100 x 1000 pixels with a margin of 10 x 3, a frame of 6 x 29, scroll bars
// 17 wide and high, and at least 780 x 700.
TEST(FitToWorkAreaTest, KeepsTheLeastSizeGrowsThenScrolls) {
    struct Case {
        const char* name;
        SIZE extent;
        SIZE work;
        SIZE outer;
        bool scrollsX;
        bool scrollsY;
    };
    const Case cases[] = {
        {"fits the least size", {700, 600}, {1280, 1024}, {780, 700}, false, false},
        {"fits the least size, work area smaller", {700, 600}, {760, 640}, {760, 640}, false, false},
        {"grown with the margin", {1100, 1000}, {1920, 1200}, {1116, 1032}, false, false},
        {"grown, margin cut by the work area", {1100, 1000}, {1110, 1030}, {1110, 1030}, false, false},
        {"too high: full height, wider by the bar", {1100, 1000}, {1920, 1020}, {1133, 1020}, false, true},
        {"too wide: full width, higher by the bar", {1100, 1000}, {1000, 1200}, {1000, 1049}, true, false},
        {"too high, and the bar makes it too wide", {1100, 1000}, {1115, 1020}, {1115, 1020}, true, true},
        {"too small either way", {1100, 1000}, {800, 600}, {800, 600}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit fit = FitToWorkArea({c.extent, {10, 3}}, {6, 29}, {780, 700}, c.work, {17, 17});
        EXPECT_EQ(fit.outer.cx, c.outer.cx);
        EXPECT_EQ(fit.outer.cy, c.outer.cy);
        EXPECT_EQ(fit.scrollsX, c.scrollsX);
        EXPECT_EQ(fit.scrollsY, c.scrollsY);
    }
}

// What a fresh start comes to on each screen of scripts/win-test.sh, as the
// table in docs/window.md gives it: the window's size and the ranges of its
// scroll bars (0 where it has none).
struct FreshStart {
    SIZE screen;
    int dpi;
    SIZE window;
    LONG across;
    LONG down;
};
constexpr FreshStart kFreshStarts[] = {
    {{1280, 1024}, 96, {780, 700}, 0, 0},       {{1920, 1020}, 144, {1212, 1020}, 0, 1008},
    {{1280, 1024}, 144, {1212, 1024}, 0, 1008}, {{1366, 728}, 120, {992, 728}, 0, 816},
    {{3840, 2100}, 192, {1509, 1388}, 0, 0},    {{800, 600}, 144, {800, 600}, 1180, 1008},
};

// The row for this screen at `dpi`, if the table has one.
const FreshStart* FreshStartAt(int dpi) {
    for (const FreshStart& row : kFreshStarts) {
        if (row.dpi == dpi && row.screen.cx == GetSystemMetrics(SM_CXSCREEN) &&
            row.screen.cy == GetSystemMetrics(SM_CYSCREEN)) {
            return &row;
        }
    }
    return nullptr;
}

// The window on the screen it is on. scripts/win-test.sh runs these on each
// screen of its table, a virtual screen of its own, and names the prefix's
// resolution in MEVROLT_TEST_DPI and the directions the window must scroll
// in there in MEVROLT_TEST_SCROLLS (none, vertical or both).
class ScreenTest : public MainDialogTest {
protected:
    void SetUp() override {
        const char* dpi = std::getenv("MEVROLT_TEST_DPI");
        const char* scrolls = std::getenv("MEVROLT_TEST_SCROLLS");
        if (dpi == nullptr || scrolls == nullptr) GTEST_SKIP() << "run by scripts/win-test.sh on its screens";
        ASSERT_EQ(ScreenDpi(), std::atoi(dpi)) << "the prefix's LogPixels did not take";
        dpi_ = std::atoi(dpi);
        const std::string directions = scrolls;
        ASSERT_TRUE(directions == "none" || directions == "vertical" || directions == "both") << directions;
        scrollsY_ = directions != "none";
        scrollsX_ = directions == "both";
        MainDialogTest::SetUp();
    }

    RECT Client() const {
        RECT client{};
        GetClientRect(Window(), &client);
        return client;
    }
    RECT InClient(HWND control) const {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    bool Inside(HWND control) const {
        const RECT r = InClient(control);
        const RECT client = Client();
        return r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom;
    }
    bool HasBar(DWORD style) const { return (GetWindowLongW(Window(), GWL_STYLE) & style) != 0; }
    SCROLLINFO Bar(int bar) const {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(Window(), bar, &info);
        return info;
    }
    POINT Position() const { return {Bar(SB_HORZ).nPos, Bar(SB_VERT).nPos}; }
    void Scroll(UINT message, int request) {
        SendMessageW(Window(), message, static_cast<WPARAM>(request), 0);
        Pump(dialog);
    }
    // Turns of the wheel as the system queues them: to the window with the
    // focus. Answers how many turns it took until the window stopped moving.
    int WheelUntilStill(UINT message, int delta, WPARAM keys) {
        for (int turns = 0; turns < 200; ++turns) {
            const POINT before = Position();
            PostMessageW(GetFocus(), message, MAKEWPARAM(keys, delta), 0);
            Pump(dialog);
            const POINT after = Position();
            if (before.x == after.x && before.y == after.y) return turns;
        }
        return -1;
    }
    // The control whose edge lies farthest down (or right).
    HWND Farthest(bool right) const {
        HWND farthest = nullptr;
        LONG edge = 0;
        for (HWND child : test::Children(Window())) {
            const RECT r = InClient(child);
            if ((right ? r.right : r.bottom) > edge) {
                edge = right ? r.right : r.bottom;
                farthest = child;
            }
        }
        return farthest;
    }
    // The window lies inside the work area, as large as its rule says, with
    // scroll bars only where it must scroll; no control is out of reach: at
    // the origin none lies left of or above the client area, and scrolled to
    // the end none lies beyond it.
    void ExpectFittedWithEveryControlInReach(bool scrollsX, bool scrollsY, const char* where) {
        SCOPED_TRACE(where);
        const RECT window = Outer();
        const RECT work = WorkAreaOf(Window());
        EXPECT_TRUE(window.left >= work.left && window.top >= work.top && window.right <= work.right &&
                    window.bottom <= work.bottom)
            << window.left << "," << window.top << " " << SizeOf(window).cx << " x " << SizeOf(window).cy;
        EXPECT_EQ(HasBar(WS_HSCROLL), scrollsX);
        EXPECT_EQ(HasBar(WS_VSCROLL), scrollsY);
        if (scrollsX) {
            EXPECT_EQ(SizeOf(window).cx, SizeOf(work).cx);
        }
        if (scrollsY) {
            EXPECT_EQ(SizeOf(window).cy, SizeOf(work).cy);
        }

        Scroll(WM_HSCROLL, SB_TOP);
        Scroll(WM_VSCROLL, SB_TOP);
        EXPECT_EQ(Position().x, 0);
        EXPECT_EQ(Position().y, 0);
        const ControlsExtent controls = MeasureControls(Window());
        RECT client = Client();
        // A bar's range is the controls with the template's margin beyond
        // them, its page the client area.
        for (const auto& [bar, scrolls, content, page] :
             {std::tuple{SB_HORZ, scrollsX, controls.extent.cx + controls.margin.cx, client.right},
              std::tuple{SB_VERT, scrollsY, controls.extent.cy + controls.margin.cy, client.bottom}}) {
            if (!scrolls) {
                EXPECT_LE(bar == SB_HORZ ? controls.extent.cx : controls.extent.cy, page) << bar;
                continue;
            }
            const SCROLLINFO info = Bar(bar);
            EXPECT_EQ(info.nMin, 0);
            EXPECT_EQ(info.nMax + 1, content) << bar;
            EXPECT_EQ(static_cast<LONG>(info.nPage), page) << bar;
        }
        std::vector<int> cutOff;
        for (HWND child : test::Children(Window())) {
            const RECT r = InClient(child);
            if (r.left < 0 || r.top < 0) cutOff.push_back(GetDlgCtrlID(child));
        }
        Scroll(WM_HSCROLL, SB_BOTTOM);
        Scroll(WM_VSCROLL, SB_BOTTOM);
        client = Client();
        for (HWND child : test::Children(Window())) {
            const RECT r = InClient(child);
            if (r.right > client.right || r.bottom > client.bottom) cutOff.push_back(GetDlgCtrlID(child));
        }
        EXPECT_EQ(cutOff, std::vector<int>{});
        Scroll(WM_HSCROLL, SB_TOP);
        Scroll(WM_VSCROLL, SB_TOP);
    }
    // The window's size and scroll ranges are the table's for a fresh start.
    void ExpectLikeAFreshStart(const FreshStart& fresh) const {
        EXPECT_EQ(SizeOf(Outer()).cx, fresh.window.cx);
        EXPECT_EQ(SizeOf(Outer()).cy, fresh.window.cy);
        EXPECT_EQ(HasBar(WS_HSCROLL) ? Bar(SB_HORZ).nMax + 1 : 0, fresh.across);
        EXPECT_EQ(HasBar(WS_VSCROLL) ? Bar(SB_VERT).nMax + 1 : 0, fresh.down);
    }
    // A modal window's rectangle, taken from inside its loop; Enter ends it.
    RECT ModalRect(const std::function<void()>& open) {
        RECT seen{};
        const int opened = test::WithModal(open, [&](HWND box) {
            GetWindowRect(box, &seen);
            test::PostKey(box, VK_RETURN);
        });
        Pump(dialog);
        EXPECT_EQ(opened, 1);
        return seen;
    }

    int dpi_ = 0;
    bool scrollsX_ = false;
    bool scrollsY_ = false;
};

TEST_F(ScreenTest, WindowFitsTheWorkAreaAndScrollsOnlyWhereItMust) {
    // For the log: what the window came to on this screen.
    const RECT opened = Outer();
    std::printf("screen %d x %d at %d dpi: window %ld x %ld, client %ld x %ld, horizontal range %d page %u, "
                "vertical range %d page %u\n",
                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), dpi_, SizeOf(opened).cx,
                SizeOf(opened).cy, Client().right, Client().bottom, HasBar(WS_HSCROLL) ? Bar(SB_HORZ).nMax + 1 : 0,
                HasBar(WS_HSCROLL) ? Bar(SB_HORZ).nPage : 0, HasBar(WS_VSCROLL) ? Bar(SB_VERT).nMax + 1 : 0,
                HasBar(WS_VSCROLL) ? Bar(SB_VERT).nPage : 0);
    ExpectFittedWithEveryControlInReach(scrollsX_, scrollsY_, "as opened");
    ExpectCentredInTheWorkArea();
    const FreshStart* fresh = FreshStartAt(dpi_);
    ASSERT_NE(fresh, nullptr) << "a screen the table in docs/window.md does not have";
    ExpectLikeAFreshStart(*fresh);
    const SIZE size = SizeOf(Outer());
    if (dpi_ == 96) {
        EXPECT_EQ(size.cx, 780);
        EXPECT_EQ(size.cy, 700);
    }
    // Where it neither scrolls nor keeps 780 x 700, it has grown just
    // enough: the client area ends where the controls end, with the
    // template's margin beyond them.
    if (!scrollsX_ && !scrollsY_ && dpi_ > 96) {
        const ControlsExtent controls = MeasureControls(Window());
        EXPECT_GT(controls.margin.cx, 0);
        EXPECT_GT(controls.margin.cy, 0);
        EXPECT_EQ(Client().right, controls.extent.cx + controls.margin.cx);
        EXPECT_EQ(Client().bottom, controls.extent.cy + controls.margin.cy);
    }
}

// Every text shows whole at this resolution: each static control's text
// fits its control (the font's widths do not grow exactly with the dialog
// units), and no control reaches across the edge of a group box, which
// paints its whole rectangle, the strip above its frame line included, and
// so cut the lower part of the column headings away where its top lay
// above their bottom.
TEST_F(ScreenTest, TextsShowWhole) {
    std::vector<HWND> boxes;
    for (HWND child : test::Children(Window())) {
        const std::wstring className = test::ClassName(child);
        if (className == L"Button" && (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) {
            boxes.push_back(child);
        }
        if (className != L"Static") continue;
        const std::wstring text = test::WindowText(child);
        const HDC dc = GetDC(child);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
        RECT needs{};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needs, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        RECT has{};
        GetClientRect(child, &has);
        EXPECT_TRUE(needs.right <= has.right && needs.bottom <= has.bottom)
            << "\"" << text << "\" needs " << needs.right << " x " << needs.bottom << ", has " << has.right << " x "
            << has.bottom;
    }
    ASSERT_EQ(boxes.size(), 7u);
    for (HWND box : boxes) {
        const RECT b = InClient(box);
        for (HWND child : test::Children(Window())) {
            if (child == box) continue;
            const RECT c = InClient(child);
            const bool apart = c.right <= b.left || c.left >= b.right || c.bottom <= b.top || c.top >= b.bottom;
            const bool inside = c.left >= b.left && c.right <= b.right && c.top >= b.top && c.bottom <= b.bottom;
            EXPECT_TRUE(apart || inside) << "\"" << test::WindowText(child) << "\" (control " << GetDlgCtrlID(child)
                                         << ") at (" << c.left << "," << c.top << ")-(" << c.right << "," << c.bottom
                                         << ") across the group box \"" << test::WindowText(box) << "\" at ("
                                         << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
        }
    }
}

// With the keyboard alone: Tab moves the focus control by control, and
// each focused control comes into view; Space on CALCULATE calculates, and
// the totals come into view even from the other end of the window. (The
// template gives no control a mnemonic.)
TEST_F(ScreenTest, KeyboardAloneReachesCalculateAndShowsTheTotals) {
    std::vector<int> hidden;
    int presses = 0;
    while (GetFocus() != Item(ids::kCalculate) && presses++ < 200) {
        PressKey(dialog, VK_TAB);
        HWND focus = GetFocus();
        while (focus != nullptr && GetParent(focus) != Window()) focus = GetParent(focus);
        ASSERT_NE(focus, nullptr);
        if (!Inside(focus)) hidden.push_back(GetDlgCtrlID(focus));
    }
    ASSERT_EQ(GetFocus(), Item(ids::kCalculate));
    EXPECT_EQ(hidden, std::vector<int>{});
    // On the screen where a user would click it, with nothing over it.
    RECT button{};
    GetWindowRect(Item(ids::kCalculate), &button);
    EXPECT_EQ(WindowFromPoint({(button.left + button.right) / 2, (button.top + button.bottom) / 2}),
              Item(ids::kCalculate));
    if (scrollsY_) {
        EXPECT_GT(Position().y, 0);  // CALCULATE lies below the first screenful
    }

    Scroll(WM_HSCROLL, SB_TOP);
    Scroll(WM_VSCROLL, SB_TOP);
    PressKey(dialog, VK_SPACE);
    EXPECT_EQ(Text(ids::kTotalHourText), L"9,872.58");
    for (int id = ids::kTotalHourText; id <= ids::kFullRecordDaysText; ++id) EXPECT_TRUE(Inside(Item(id))) << id;

    // An arrow key moves the focus within a group, here from the scrolled-away
    // 16CH to 8CH at the top, which comes into view.
    Focus(ids::k16Ch);
    Scroll(WM_HSCROLL, SB_BOTTOM);
    Scroll(WM_VSCROLL, SB_BOTTOM);
    PressKey(dialog, VK_LEFT);
    ASSERT_EQ(GetFocus(), Item(ids::k8Ch));
    EXPECT_TRUE(Inside(Item(ids::k8Ch)));
}

// The wheel scrolls the window, not the focused list's choice, until the
// last control is in view; Shift turns it sideways. Where the window does
// not scroll that way, the wheel goes on to the focused control as ever.
TEST_F(ScreenTest, WheelScrollsToTheLastControl) {
    ASSERT_EQ(GetFocus(), Item(ids::kModelList));
    const int model = Selection(ids::kModelList);
    struct Case {
        const char* name;
        UINT message;
        WPARAM keys;
        bool right;
        bool scrolls;
    };
    const Case cases[] = {
        {"wheel", WM_MOUSEWHEEL, 0, false, scrollsY_},
        {"Shift+wheel", WM_MOUSEWHEEL, MK_SHIFT, true, scrollsX_},
        {"tilt", WM_MOUSEHWHEEL, 0, true, scrollsX_},
    };
    for (const Case& c : cases) {
        if (!c.scrolls) continue;
        SCOPED_TRACE(c.name);
        // Away from the user scrolls back (up or left); a tilt goes the other way.
        const int onward = c.message == WM_MOUSEHWHEEL ? WHEEL_DELTA : -WHEEL_DELTA;
        EXPECT_GE(WheelUntilStill(c.message, onward, c.keys), 1);
        const HWND last = Farthest(c.right);
        EXPECT_TRUE(Inside(last)) << GetDlgCtrlID(last);
        const SCROLLINFO bar = Bar(c.right ? SB_HORZ : SB_VERT);
        EXPECT_EQ(c.right ? Position().x : Position().y, bar.nMax + 1 - static_cast<int>(bar.nPage));
        EXPECT_GE(WheelUntilStill(c.message, -onward, c.keys), 1);
        EXPECT_EQ(c.right ? Position().x : Position().y, 0);
        EXPECT_EQ(Selection(ids::kModelList), model);
    }
    if (!scrollsY_) {
        EXPECT_TRUE(Inside(Farthest(false)));
        EXPECT_TRUE(Inside(Farthest(true)));
    }
}

// The About box and the message boxes lie over the middle of the window and
// wholly inside the work area, also with the window pushed half off it.
TEST_F(ScreenTest, AboutBoxAndMessageBoxesAreCentredOnTheWindowInsideTheWorkArea) {
    const RECT work = WorkAreaOf(Window());
    const RECT fitted = Outer();
    struct Case {
        const char* name;
        LONG moveLeft;
    };
    for (const Case c : {Case{"fitted", 0}, Case{"half off the work area", SizeOf(fitted).cx / 2 + 40}}) {
        SCOPED_TRACE(c.name);
        SetWindowPos(Window(), nullptr, c.moveLeft == 0 ? fitted.left : work.left - c.moveLeft, fitted.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        const RECT window = Outer();
        Choose(ids::CameraList(ids::kResolution, 0), 1);  // the limit message
        const RECT boxes[] = {ModalRect([&] { SendMessageW(Window(), WM_SYSCOMMAND, 16, 0); }),
                              ModalRect([&] { SendMessageW(Item(ids::kCalculate), BM_CLICK, 0, 0); })};
        for (const RECT& box : boxes) {
            EXPECT_TRUE(box.left >= work.left && box.top >= work.top && box.right <= work.right &&
                        box.bottom <= work.bottom)
                << box.left << "," << box.top << " " << SizeOf(box).cx << " x " << SizeOf(box).cy;
            EXPECT_NEAR((box.top + box.bottom) / 2, (window.top + window.bottom) / 2, 1);
            if (window.left >= work.left) {
                EXPECT_NEAR((box.left + box.right) / 2, (window.left + window.right) / 2, 1);
            } else {
                EXPECT_EQ(box.left, work.left);
            }
        }
        Choose(ids::CameraList(ids::kResolution, 0), 0);
    }
}

// A move to a monitor of another resolution, as the system reports it: the
// fonts and the layout follow, the window is fitted anew at the suggested
// place, and moving back restores every control, the window and its scroll
// bars exactly.
TEST_F(ScreenTest, FollowsAMoveToAMonitorOfAnotherResolution) {
    struct State {
        std::vector<RECT> controls;
        SIZE outer;
        SCROLLINFO horizontal;
        SCROLLINFO vertical;
    };
    auto capture = [&] {
        State state{{}, SizeOf(Outer()), Bar(SB_HORZ), Bar(SB_VERT)};
        for (HWND child : test::Children(Window())) state.controls.push_back(InClient(child));
        return state;
    };
    auto fontHeight = [&](int id) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(id), WM_GETFONT, 0, 0)), sizeof font, &font);
        return font.lfHeight;
    };
    auto moveTo = [&](int dpi) {
        const RECT r = Outer();
        RECT suggested{r.left, r.top, r.left + MulDiv(SizeOf(r).cx, dpi, dpi_),
                       r.top + MulDiv(SizeOf(r).cy, dpi, dpi_)};
        SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        Pump(dialog);
    };
    const State before = capture();
    const ControlsExtent laidOut = MeasureControls(Window());
    const int other = dpi_ == 96 ? 144 : 96;

    Focus(ids::kCalculate);
    moveTo(other);
    EXPECT_EQ(fontHeight(ids::kCalculate), -MulDiv(9, other, 72));
    EXPECT_EQ(fontHeight(ids::kModelList), -MulDiv(9, other, 72));
    EXPECT_TRUE(Inside(Item(ids::kCalculate)));
    // Wine keeps one resolution for the frame and the scroll bars, so here
    // only the controls follow; the window is fitted to them all the same.
    Scroll(WM_HSCROLL, SB_TOP);
    Scroll(WM_VSCROLL, SB_TOP);
    const ControlsExtent moved = MeasureControls(Window());
    EXPECT_EQ(moved.extent.cx < laidOut.extent.cx, other < dpi_);
    EXPECT_EQ(moved.extent.cy < laidOut.extent.cy, other < dpi_);
    ExpectFittedWithEveryControlInReach(HasBar(WS_HSCROLL), HasBar(WS_VSCROLL), "at the other resolution");
    const SIZE work = SizeOf(WorkAreaOf(Window()));
    if (other == 96 && work.cx >= 1024 && work.cy >= 768) {
        EXPECT_FALSE(HasBar(WS_HSCROLL) || HasBar(WS_VSCROLL));
    }
    Click(ids::kCalculate);
    EXPECT_EQ(Text(ids::kTotalHourText), L"9,872.58");

    moveTo(dpi_);
    EXPECT_EQ(fontHeight(ids::kCalculate), -MulDiv(9, dpi_, 72));
    EXPECT_TRUE(Inside(Item(ids::kCalculate)));
    // Compared at the origin, where the window opened.
    Scroll(WM_HSCROLL, SB_TOP);
    Scroll(WM_VSCROLL, SB_TOP);
    const State after = capture();
    ASSERT_EQ(after.controls.size(), before.controls.size());
    for (std::size_t i = 0; i < before.controls.size(); ++i) {
        const RECT& a = after.controls[i];
        const RECT& b = before.controls[i];
        EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom) << i;
    }
    EXPECT_EQ(after.outer.cx, before.outer.cx);
    EXPECT_EQ(after.outer.cy, before.outer.cy);
    EXPECT_EQ(after.horizontal.nMax, before.horizontal.nMax);
    EXPECT_EQ(after.vertical.nMax, before.vertical.nMax);
    EXPECT_EQ(after.vertical.nPage, before.vertical.nPage);
}

// WM_DPICHANGED as the system sends it when the window moves to a monitor of
// another resolution, and back, with the rectangle it suggests: the window
// becomes what a fresh start at that resolution is on this screen, placed
// at the suggested rectangle's top left moved inside the work area, and
// CALCULATE and the totals stay within reach. Wine draws the frame and the
// scroll bars at the prefix's resolution whatever the window's, larger than
// a fresh start's at a lower one, so away from the prefix's resolution the
// size is compared only where the table has a fresh start at a higher one
// on this screen (96 to 144 dpi on 1280 x 1024).
TEST_F(ScreenTest, AfterAResolutionChangeTheWindowIsAFreshStartThere) {
    const RECT work = WorkAreaOf(Window());
    const int other = dpi_ == 96 ? 144 : 96;
    const RECT offTheCorner{work.right - 300, work.bottom - 200, work.right + 900, work.bottom + 800};
    // What a tool sending the message from another process under Wine
    // delivered: Wine passes on the pointer, not the rectangle it points to.
    const RECT noWindows{88, 0, 88 + 13112272, 0};
    struct Move {
        const char* name;
        int from;
        int to;
        const RECT* suggested;  // none: the window's rectangle scaled from its top left, as the system suggests
    };
    for (const Move& move : {Move{"there, in place", dpi_, other, nullptr},
                             Move{"back, over the work area's corner", other, dpi_, &offTheCorner},
                             Move{"there, no window's rectangle", dpi_, other, &noWindows}}) {
        SCOPED_TRACE(move.name);
        const RECT r = Outer();
        const RECT suggested = move.suggested != nullptr
                                   ? *move.suggested
                                   : RECT{r.left, r.top, r.left + MulDiv(SizeOf(r).cx, move.to, move.from),
                                          r.top + MulDiv(SizeOf(r).cy, move.to, move.from)};
        Focus(ids::kModelList);
        SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(move.to, move.to), reinterpret_cast<LPARAM>(&suggested));
        Pump(dialog);

        const RECT window = Outer();
        const LONG right = std::max(work.left, work.right - SizeOf(window).cx);
        const LONG bottom = std::max(work.top, work.bottom - SizeOf(window).cy);
        EXPECT_EQ(window.left, std::clamp(suggested.left, work.left, right));
        EXPECT_EQ(window.top, std::clamp(suggested.top, work.top, bottom));
        if (const FreshStart* fresh = FreshStartAt(move.to); fresh != nullptr && move.to >= dpi_) {
            ExpectLikeAFreshStart(*fresh);
        }
        ExpectFittedWithEveryControlInReach(HasBar(WS_HSCROLL), HasBar(WS_VSCROLL), "after the move");
        Focus(ids::kCalculate);
        EXPECT_TRUE(Inside(Item(ids::kCalculate)));
        Scroll(WM_VSCROLL, SB_TOP);
        Click(ids::kCalculate);
        EXPECT_EQ(Text(ids::kTotalHourText), L"9,872.58");
        for (int id = ids::kTotalHourText; id <= ids::kFullRecordDaysText; ++id) EXPECT_TRUE(Inside(Item(id))) << id;
    }
}

}  // namespace
}  // namespace mevrolt
