// The checks every family's tables pass: its quantity table against its
// keys, its panel rows and its view file, and the README's key tables
// against its key table. Each family's test binary runs them on its Viewer.
#ifndef KORVAT_TESTS_SUPPORT_FAMILY_CHECKS_H
#define KORVAT_TESTS_SUPPORT_FAMILY_CHECKS_H

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "common_gr/viewer.h"
#include "tests/support/test_files.h"

namespace ktest {

inline void check_family_tables(const viewer::Viewer& v)
{
    const viewer::Model& m = v.model();
    std::set<int> codes;
    std::set<unsigned char> keys;
    std::set<std::string> labels;
    std::set<int> bounds[2];
    for (const viewer::Key& k : v.keys) EXPECT_TRUE(keys.insert(k.key).second) << "key " << k.key << " twice";
    for (const viewer::Quantity& q : m.quantities) {
        SCOPED_TRACE("code " + std::to_string(q.code) + " " + q.caption);
        EXPECT_TRUE(codes.insert(q.code).second) << "the code is in the table twice";

        // Its key chooses it, and no other key of the viewer is the same.
        if (q.key) {
            EXPECT_TRUE(keys.insert(q.key).second) << "key " << q.key << " is taken";
            viewer_state_reset();
            Solid_flag = 0;
            viewer::mesh_keys(v, q.key);
            EXPECT_EQ(color_choice, q.code) << "key " << q.key;
            // The faces go on with a colour key only where the family draws them.
            EXPECT_EQ(Solid_flag, v.choices_set_solid ? 1 : 0);
        }

        // Its panel line lights one cell when it is chosen.
        viewer_state_reset();
        ControlDimInit();
        color_choice = q.code;
        BoxText[0] = '\0';
        std::memset(BoxData, 0, sizeof BoxData);
        viewer::readout_refresh(v);
        EXPECT_STREQ(BoxText, std::string(q.caption).substr(0, 24).c_str());
        if (q.line >= 0) {
            ASSERT_LT(q.line, static_cast<int>(v.rows.size()));
            EXPECT_EQ(Color_flag[q.line], 1);
            bool left = false, right = false;
            viewer::lit_cells(v, q.line, left, right);
            EXPECT_TRUE(left != right) << "line " << q.line << " lights " << (left ? "both" : "no") << " cells";
        }

        // A click on the first pixel row of its bound chooses it.
        for (int c = 0; c < 2; ++c) {
            if (q.select[c] == 0) continue;
            EXPECT_TRUE(bounds[c].insert(q.select[c]).second) << "column " << c << " bound " << q.select[c] << " twice";
            EXPECT_GE(q.select[c], v.quantity_top);
            viewer_state_reset();
            ControlDimInit();
            color_choice = -7;
            viewer::control_mouse(v, 0, 0, c == 0 ? textDiv_xa - 1 : textDiv_xa, ControlDiv_y[q.select[c]]);
            EXPECT_EQ(color_choice, q.code) << "column " << c;
        }

        // Its view-file row reads back: the label's words fit the widths of
        // the re-read and the row's label its column.
        if (q.block > 0) {
            EXPECT_TRUE(q.min && q.max);
            EXPECT_TRUE(labels.insert(q.label).second) << "label " << q.label << " twice";
            const std::string label = q.label;
            EXPECT_LE(label.size(), q.block == 1 || q.block == 4 ? 23u : 21u) << label;
            const std::size_t blank = label.find(' ');
            EXPECT_LE(blank == std::string::npos ? label.size() : blank, 20u) << label;
            // It has the words its re-read takes, each after the first at most 5 long.
            std::istringstream in(label);
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            EXPECT_EQ(static_cast<int>(words.size()), q.words) << label;
            for (std::size_t i = 1; i < words.size(); ++i) EXPECT_LE(words[i].size(), 5u) << label;
        }
    }
    EXPECT_LE(v.rows.size(), 45u);
    for (const viewer::PanelRow& r : v.rows) EXPECT_LT(std::strlen(r.left) + std::strlen(r.right), 90u);

    // The README lists the keys as the viewer has them.
    const std::string readme = read_file(std::string(KORVAT_SOURCE_DIR) + "/README.md");
    EXPECT_NE(readme.find(viewer::standard_key_list()), std::string::npos) << "README lacks the common keys";
    EXPECT_NE(readme.find(viewer::key_list(v)), std::string::npos) << "README lacks these keys:\n"
                                                                   << viewer::key_list(v);
    viewer_state_reset();
}

}   // namespace ktest

#endif
