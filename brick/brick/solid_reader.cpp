/*
 * Parses the text files of solid-element models into arrays owned by the caller, echoing the
 * numbers as it goes. read_body, read_tail and read_surface each wrap their TextFile in a Reader,
 * whose ok_ flag steers the control flow: the first failed read prints one message and turns later
 * reads into an immediate false, so the remaining sections fall through and the function returns
 * 0. The counts in the viewer state must be set before a body is read, because they size its loops
 * and index checks.
 */
#include "brick/brick/solid_reader.h"

#include <cstdio>
#include <string>

#include "common/echo.h"
#include "common/viewer_state.h"

using brick::BOUND;
using brick::MATL;
using brick::SDIM;

namespace solid {

namespace {

// One reading pass over a file: each read either succeeds or reports what
// went wrong, once, and makes every later read fail at once.
class Reader {
public:
    explicit Reader(TextFile& f) : f_(f) {}

    bool ok() const { return ok_; }

    // Consumes one whole line without checking its words; what serves only the message. White
    // space goes first, so that the line end left behind the last number is not taken for the
    // header.
    bool header(const char* what)
    {
        if (!ok_) return false;
        f_.skip_ws();
        if (!f_.read_line())
            return fail_at(f_.error_line(), std::string("end of file where the ") + what + " header belongs");
        return true;
    }

    // Takes any int without a range check; index and list_node add theirs on top.
    bool integer(int& v, const char* what)
    {
        if (!ok_) return false;
        if (f_.read_int(v)) return true;
        return fail_read(what);
    }

    bool real(double& v, const char* what)
    {
        if (!ok_) return false;
        if (f_.read_double(v)) return true;
        return fail_read(what);
    }

    // Reads a number that must lie in 0 .. count-1.
    bool index(int& v, int count, const char* what)
    {
        int line = 0;
        if (!number_at(v, what, line)) return false;
        // Numbers are zero-based: with a count of 4, 0 to 3 pass, and with a count of 0 none do.
        if (v < 0 || v >= count) return out_of_range(line, what, v, count);
        return true;
    }

    // Reads a list entry: a node number below numnp, or a negative number
    // that closes the list.
    bool list_node(int& v, const char* what)
    {
        int line = 0;
        if (!number_at(v, what, line)) return false;
        // There is no lower bound, because any negative number is a valid end of list. After a
        // refusal v still holds the rejected number, so callers must go by the result and not by
        // v.
        if (v >= numnp) return out_of_range(line, what, v, numnp);
        return true;
    }

    void skip_ws() { f_.skip_ws(); }
    bool at_end() { return f_.at_end(); }
    int line() const { return f_.line(); }

    // Only the first failure is printed; a later one finds ok_ already cleared. The result is
    // false on both paths, so that a caller can return it directly.
    bool fail_at(int line, const std::string& what)
    {
        if (!ok_) return false;
        ok_ = false;
        echo::end_line();
        echo::text(f_.name().c_str());
        echo::text(": line ");
        echo::d(line);
        echo::text(": ");
        echo::text(what.c_str());
        echo::text("\n");
        return false;
    }

private:
    // Notes the line after the white space but before the number, so that a range error found
    // afterwards names the line on which the number stands.
    bool number_at(int& v, const char* what, int& line)
    {
        if (!ok_) return false;
        f_.skip_ws();
        line = f_.line();
        return integer(v, what);
    }

    bool fail_read(const char* what)
    {
        return fail_at(f_.error_line(), f_.error_text() + " (" + what + ")");
    }

    bool out_of_range(int line, const char* what, int v, int count)
    {
        std::string msg = std::string(what) + " " + std::to_string(v);
        if (count > 0)
            msg += " is out of the range 0 to " + std::to_string(count - 1);
        else
            msg += " is out of range: there are none";
        return fail_at(line, msg);
    }

    // Borrowed, not owned: the file must outlive the Reader.
    TextFile& f_;
    bool ok_ = true;
};

// The member of an XYZI that belongs to direction d.
int& member(brick::XYZI& r, int d)
{
    return d == 0 ? r.x : d == 1 ? r.y : r.z;
}

const char* const kPrescribedEcho[3] = {
    "node (%4d) has an x prescribed displacement of: ",
    "node (%4d) has an y prescribed displacement of: ",
    "node (%4d) has an z prescribed displacement of: ",
};

// "node (%4d) has an ? prescribed displacement of: " with its number.
void echo_prescribed(int d, int node)
{
    echo::text("node (");
    echo::d(node, 4);
    // Skips the nine characters "node (%4d", which the two calls above have already written out,
    // and goes on from the closing bracket.
    echo::text(kPrescribedEcho[d] + 9);
}

// Reads one prescribed-displacement list of direction d.
void read_prescribed(Reader& r, BOUND bc, int d, double* U)
{
    static const char* const what[3] = {"node of the prescribed x list", "node of the prescribed y list",
                                        "node of the prescribed z list"};
    // k counts the finished pairs of node and value and is also the slot being filled. n is the
    // node in hand, or negative once the list is to be closed.
    int k = 0;
    int n = -1;
    if (r.list_node(n, what[d])) {
        echo_prescribed(d, n);
        while (n >= 0) {
            // A full list leaves k at numnp, so the closing entry lands in fix[numnp] and the
            // array needs numnp + 1 records.
            if (k >= numnp) {
                r.fail_at(r.line(), std::string("the prescribed ") + "xyz"[d] + " list holds more than " +
                                        std::to_string(numnp) + " nodes");
                break;
            }
            member(bc.fix[k], d) = n;
            double v = 0;
            int next = -1;
            // Reset before the value is read: if that read fails, the closing step after the loop
            // overwrites the node just stored in slot k, which has no value.
            n = -1;
            if (!r.real(v, "prescribed displacement")) break;
            const int node = member(bc.fix[k], d);
            // Three values per node: the y displacement (d = 1) of node 5 goes to U[16].
            U[3 * node + d] = v;
            echo::e(v, 14, 6);
            echo::text("\n");
            ++k;
            if (!r.list_node(next, what[d])) break;
            echo_prescribed(d, next);
            // n takes the number over only once list_node has accepted it. A negative one ends the
            // loop and becomes the terminator.
            n = next;
        }
    }
    // The file's own negative number closes the list; -1 stands in when the loop stopped with a
    // node still in hand.
    member(bc.fix[k], d) = n < 0 ? n : -1;
    member(*bc.num_fix, d) = k;
    r.skip_ws();
}

// Works like read_prescribed, but with three loads per node. A node counts only when all three
// were read; after a failure it is dropped from the list, though components already stored stay in
// force.
void read_loads(Reader& r, BOUND bc, double* force)
{
    int k = 0;
    int n = -1;
    echo::text("force vector for node: ");
    if (r.list_node(n, "loaded node")) {
        echo::text("(");
        echo::d(n, 4);
        echo::text(")");
        while (n >= 0) {
            if (k >= numnp) {
                r.fail_at(r.line(), "the load list holds more than " + std::to_string(numnp) + " nodes");
                break;
            }
            bc.force[k] = n;
            bool ok = true;
            for (int d = 0; d < 3 && ok; ++d) {
                double v = 0;
                ok = r.real(v, "load");
                if (ok) {
                    force[3 * n + d] = v;
                    echo::e(v, 14, 6);
                    echo::text(" ");
                }
            }
            if (!ok) break;
            r.skip_ws();
            echo::text("\n");
            echo::text("force vector for node: ");
            ++k;
            n = -1;
            if (!r.list_node(n, "loaded node")) break;
            echo::text("(");
            echo::d(n, 4);
            echo::text(")");
        }
    }
    // n is still a node number here if a load was unreadable, the list was full or an entry was
    // rejected. In those cases -1 closes the list at k, over the unfinished entry if there is one.
    bc.force[k] = n < 0 ? n : -1;
    *bc.num_force = k;
    r.skip_ws();
}

// A list of node results: node number, then `count` values into the members
// `members` of that node's record, closed by a negative number.
void read_node_results(Reader& r, SDIM* rec, const char* label, int count, double SDIM::*const* members,
                       const char* what)
{
    int n = -1;
    echo::text(label);
    if (!r.list_node(n, what)) return;
    echo::text("(");
    echo::d(n, 4);
    echo::text(")");
    while (n >= 0) {
        // Room for the longest row, the six components of kSix; count must not exceed it.
        double v[6];
        // The whole row is read before any of it is stored, so a row that breaks off leaves the
        // node's record as it was.
        for (int c = 0; c < count; ++c)
            if (!r.real(v[c], what)) return;
        for (int c = 0; c < count; ++c) {
            rec[n].*members[c] = v[c];
            echo::text(" ");
            echo::e(v[c], 12, 5);
        }
        r.skip_ws();
        echo::text("\n");
        echo::text(label);
        if (!r.list_node(n, what)) return;
        echo::text("(");
        echo::d(n, 4);
        echo::text(")");
    }
}

// These tables fix the order of the values in a row: the fourth number is xy, the fifth zx and the
// sixth yz. Changing the order would store components under the wrong member.
double SDIM::*const kSix[6] = {&SDIM::xx, &SDIM::yy, &SDIM::zz, &SDIM::xy, &SDIM::zx, &SDIM::yz};
double SDIM::*const kPrincipal[3] = {&SDIM::I, &SDIM::II, &SDIM::III};

// Element records: number, `corners` node numbers, material number.
void read_elements(Reader& r, int count, int capacity, int corners, int* connect, int* el_matl)
{
    // i only counts records; e says where each one goes. Records may therefore come in any order,
    // and a repeated element number overwrites the earlier record.
    for (int i = 0; i < count && r.ok(); ++i) {
        int e = 0;
        if (!r.index(e, capacity, "element number")) return;
        echo::text("connectivity for element (");
        echo::d(e, 4);
        echo::text(") ");
        // Holds the corners until the material number has been read too, so that a broken record
        // changes neither array. The size limits corners to 27.
        int nodes[27];
        for (int j = 0; j < corners; ++j) {
            if (!r.index(nodes[j], numnp, "node number")) return;
            echo::d(nodes[j], 4);
            echo::text(" ");
        }
        int m = 0;
        if (!r.integer(m, "material number")) return;
        // Row e starts at corners * e: with 8 corners, element 2 fills connect[16] to connect[23].
        for (int j = 0; j < corners; ++j) connect[corners * e + j] = nodes[j];
        el_matl[e] = m;
        echo::text(" with matl ");
        echo::d(m, 3);
        echo::text("\n");
    }
}

}  // namespace

int read_body(TextFile& f, BOUND bc, int corners, int* connect, double* coord, int* el_matl, double* force,
              MATL* matl, SDIM* stress_node, double* U)
{
    Reader r(f);
    echo::text("number of elements:");
    echo::d(numel);
    echo::text(" nodes:");
    echo::d(numnp);
    echo::text(" materials:");
    echo::d(nmat);
    echo::text(" modes:");
    echo::d(nmode);
    echo::text(" dof:");
    echo::d(dof);
    echo::text("\n");

    // Lists not reached because of a bad file stay closed and empty.
    *bc.num_fix = {0, 0, 0};
    bc.fix[0] = {-1, -1, -1};
    *bc.num_force = 0;
    bc.force[0] = -1;

    if (r.header("material")) {
        echo::text("\n");
        for (int i = 0; i < nmat && r.ok(); ++i) {
            int m = 0;
            if (!r.index(m, nmat, "material number")) break;
            echo::text("material (");
            echo::d(m, 3);
            echo::text(") Emod, nu, density ");
            double v[3];
            // The values go through v first, so that a material is stored only when all three
            // numbers were read.
            if (!r.real(v[0], "Young's modulus") || !r.real(v[1], "Poisson's ratio") || !r.real(v[2], "density"))
                break;
            matl[m].E = v[0];
            matl[m].nu = v[1];
            matl[m].rho = v[2];
            for (double x : v) {
                echo::text(" ");
                echo::e(x, 7, 3);
            }
            echo::text(" \n");
        }
    }

    if (r.header("element")) {
        echo::text("\n");
        read_elements(r, numel, numel, corners, connect, el_matl);
    }

    if (r.header("node")) {
        echo::text("\n");
        for (int i = 0; i < numnp && r.ok(); ++i) {
            int n = 0;
            if (!r.index(n, numnp, "node number")) break;
            double v[3];
            if (!r.real(v[0], "x coordinate") || !r.real(v[1], "y coordinate") || !r.real(v[2], "z coordinate"))
                break;
            echo::text("coordinate (");
            echo::d(n);
            echo::text(") coordinates ");
            for (int d = 0; d < 3; ++d) {
                coord[3 * n + d] = v[d];
                echo::e(v[d], 9, 6);
                echo::text(" ");
            }
            r.skip_ws();
            echo::text("\n");
        }
    }

    static const char* const fix_header[3] = {"prescribed x displacement", "prescribed y displacement",
                                              "prescribed z displacement"};
    for (int d = 0; d < 3; ++d) {
        // Each direction has its own header and its own closing number, so an empty list still
        // takes up both. The loop stops at the first header it cannot read.
        if (!r.header(fix_header[d])) break;
        echo::text(d == 0 ? "\n" : "\n\n");
        read_prescribed(r, bc, d, U);
    }

    if (r.header("load")) {
        echo::text("\n\n");
        read_loads(r, bc, force);
    }

    // A data file may end after its load list.
    if (r.ok() && !r.at_end()) {
        r.header("node stress");
        echo::text("\n\n");
        if (stress_read_flag)
            read_node_results(r, stress_node, "stress for node: ", 6, kSix, "node of the stress list");
    }
    if (!r.ok()) return 0;
    echo::text("\n\n");
    echo::text("\n\n");
    return 1;
}

int read_tail(TextFile& f, SDIM* strain_node, SDIM* stress_node)
{
    // A new Reader starts with ok_ true and knows nothing of a failure in read_body, so the caller
    // must have tested that result first.
    Reader r(f);
    if (r.header("principal stress"))
        read_node_results(r, stress_node, "principal stress for node: ", 3, kPrincipal,
                          "node of the principal stress list");
    if (r.header("strain")) {
        echo::text("\n\n");
        read_node_results(r, strain_node, "strain for node: ", 6, kSix, "node of the strain list");
    }
    if (r.header("principal strain")) {
        echo::text("\n\n");
        read_node_results(r, strain_node, "principal strain for node: ", 3, kPrincipal,
                          "node of the principal strain list");
    }
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}

std::string surface_name(const std::string& name)
{
    // A name of up to 25 characters is kept whole, so "beam.dat" gives "beam.dat.con"; a longer
    // one gives 29 characters in all.
    return name.substr(0, 25) + ".con";
}

int read_surface(int corners, int* connecter, int* el_matl, const std::string& name)
{
    const std::string con = surface_name(name);
    auto f = TextFile::open(con);
    if (!f) {
        echo::text("There is no surface connectivity file ");
        echo::s(con.c_str(), 30);
        echo::text("\n\n");
        // The file is optional, so its absence counts as success and leaves the connectivity and
        // numel alone.
        return 1;
    }
    Reader r(*f);
    f->read_line();
    echo::text("\n");
    int count = 0;
    int line = (f->skip_ws(), f->line());
    if (!r.integer(count, "number of surface elements")) return 0;
    // The surface elements overwrite the model's own arrays, so there may be no more of them than
    // numel. A refusal here comes before anything has been changed.
    if (count < 0 || count > numel) {
        r.fail_at(line, std::to_string(count) + " surface elements, where the model has " + std::to_string(numel) +
                            "; the file is not used");
        return 0;
    }
    // Element numbers are checked against the old numel, which the arrays were sized for. numel
    // itself takes the new count before the records are read and keeps it even if one of them
    // fails.
    const int capacity = numel;
    numel = count;
    echo::d(numel);
    echo::text("\n");
    if (r.header("surface element")) {
        echo::text("\n");
        read_elements(r, count, capacity, corners, connecter, el_matl);
    }
    if (!r.ok()) return 0;
    echo::text("\n");
    return 1;
}

}  // namespace solid
