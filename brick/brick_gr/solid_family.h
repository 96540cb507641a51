// A solid-element family (brick, tetrahedron, wedge) is its records, its
// element shape, where it keeps its colour bands, and its texts. From that
// description this header derives every step of the read sequence; the
// macros below give the steps the family's own names (brreader_gr,
// tenormal_vectors, weset, ...), so that no family repeats another's code.
//
// A description T is a Records<...> (its element size, where its bands are,
// its record types and globals, its memory functions) that adds:
//   prompt2, suffix, view_file (its texts and files);
//   shape (the triangles and outline loops);
//   mem_SDIM (one block of node results, stress then strain), or mem_stress
//     and mem_strain (a block each, and memory functions that take them);
//   reload_reader_msg: the reload's message for a reader that fails, or
//     nullptr for the start-up's;
//   the messages of its steps (SOLID_FAMILY_MESSAGES).
#ifndef KORVAT_BRICK_SOLID_FAMILY_H
#define KORVAT_BRICK_SOLID_FAMILY_H

#include <string>
#include <type_traits>

#include "brick/brick/brglobals.h"
#include "brick/brick/solid_reader.h"
#include "brick/brick_gr/solid_load.h"
#include "brick/brick_gr/solid_param.h"
#include "brick/brick_gr/solid_shape.h"
#include "common/viewer_state.h"

namespace solid {

// The records and memory of a family: nodes per element; whether its bands
// are one record per node (else one per element corner, pt[corners]); its
// record types; its globals; and its memory functions, start-up and reload.
template <int Corners, bool BandsPerNode, class Norm, class IStress, class IStrain, Norm** Norms, Norm** Norms0,
          Norm** NormBlock, IStress** StressColor, IStrain** StrainColor, auto Memory, auto ReGetMemory,
          auto MemoryGr, auto ReGetMemoryGr>
struct Records {
    using NORM = Norm;
    using ISTRESS = IStress;
    using ISTRAIN = IStrain;
    static constexpr int corners = Corners;
    static constexpr bool bands_per_node = BandsPerNode;
    static constexpr NORM **norm = Norms, **norm0 = Norms0, **mem_NORM = NormBlock;
    static constexpr ISTRESS** stress_color = StressColor;
    static constexpr ISTRAIN** strain_color = StrainColor;
    static constexpr auto memory_fn = Memory, re_memory_fn = ReGetMemory;
    static constexpr auto memory_gr_fn = MemoryGr, re_memory_gr_fn = ReGetMemoryGr;
};

// Whether a description gives its node results a block each (mem_stress,
// mem_strain) rather than one block of both (mem_SDIM).
template <class T, class = void>
struct has_result_blocks : std::false_type {};
template <class T>
struct has_result_blocks<T, std::void_t<decltype(T::mem_stress)>> : std::true_type {};

template <class T>
struct Family {
    // What the mesh drawing reads.
    static const Shape& shape() { return T::shape; }
    static const brick::XYZF_GR* faces(bool undeformed, int e) { return (undeformed ? *T::norm0 : *T::norm)[e].face; }
    static const brick::ISDIM& strain_band(int e, int j, int node) { return band(*T::strain_color, e, j, node); }
    static const brick::ISDIM& stress_band(int e, int j, int node) { return band(*T::stress_color, e, j, node); }

    // The steps on the family's global arrays.
    static int normals(double* coords, bool undeformed)
    {
        return face_normals(T::shape, connecter, coords, undeformed ? *T::norm0 : *T::norm);
    }
    static int deformed_normals() { return normals(coord, false); }
    static int set(typename T::ISTRAIN* strain_color, typename T::ISTRESS* stress_color)
    {
        set_scales_and_displacements(bc, force, force_vec0, U, U_color);
        if constexpr (T::bands_per_node) {
            // Every node has bands, whatever elements are drawn.
            for (int n = 0; n < numnp; ++n) node_bands(strain_node[n], stress_node[n], strain_color[n], stress_color[n]);
        } else {
            corner_bands<T::corners>(connecter, strain_node, stress_node, strain_color, stress_color);
        }
        return 1;
    }
    static int set_step() { return set(*T::strain_color, *T::stress_color); }

    // The blocks (again, resized and zeroed, at a reload) and their carving.
    static int memory(bool reload)
    {
        const int doubles = 2 * (sdof + dof), ints = (T::corners + 1) * numel + numnp + 2 + dof;
        auto f = reload ? T::re_memory_fn : T::memory_fn;
        if constexpr (has_result_blocks<T>::value)
            return f(&mem_double, doubles, &mem_int, ints, &matl, nmat, &mem_XYZI, numnp + 2, T::mem_strain,
                     T::mem_stress, numnp);
        else
            return f(&mem_double, doubles, &mem_int, ints, &matl, nmat, &mem_XYZI, numnp + 2, T::mem_SDIM,
                     2 * numnp);
    }
    static int memory_gr(bool reload, bool both)
    {
        auto f = reload ? T::re_memory_gr_fn : T::memory_gr_fn;
        return f(T::strain_color, T::stress_color, T::mem_NORM, T::bands_per_node ? numnp : numel,
                 both ? 2 * numel : numel);
    }
    static void carve(bool both)
    {
        carve_common(T::corners);
        if constexpr (has_result_blocks<T>::value) {
            stress_node = *T::mem_stress;
            strain_node = *T::mem_strain;
        } else {
            stress_node = *T::mem_SDIM;
            strain_node = *T::mem_SDIM + numnp;
        }
        *T::norm = *T::mem_NORM;
        *T::norm0 = both ? *T::mem_NORM + numel : *T::mem_NORM;
    }

    static const LoadSteps load_steps;

private:
    template <class B>
    static const brick::ISDIM& band(B* bands, int e, int j, int node)
    {
        if constexpr (T::bands_per_node) {
            (void)e;
            (void)j;
            return bands[node];
        } else {
            (void)node;
            return bands[e].pt[j];
        }
    }
};

// " Problems with " + name + " \n"
#define SOLID_PROBLEM(name) " Problems with " name " \n"

template <class T>
const LoadSteps Family<T>::load_steps = {
    T::prompt2, T::suffix, T::corners, T::view_file, memory, memory_gr, carve, normals, set_step,
    {T::msg_memory[0], T::msg_memory[1]}, {T::msg_memory_gr[0], T::msg_memory_gr[1]},
    {T::msg_reader, T::reload_reader_msg ? T::reload_reader_msg : T::msg_reader},
    {T::msg_reader_gr, T::reload_reader_msg ? T::reload_reader_msg : T::msg_reader_gr},
    {T::msg_surface, T::msg_surface}, {T::msg_memory2[0], T::msg_memory2[1]},
    {T::msg_parameter, T::msg_parameter}, {T::msg_set, T::msg_set},
};

}  // namespace solid

// The messages of a family with prefix P, as its steps are named.
#define SOLID_FAMILY_MESSAGES(P)                                                                   \
    static constexpr const char* msg_memory[2] = {SOLID_PROBLEM(#P "Memory"), SOLID_PROBLEM(#P "ReGetMemory")}; \
    static constexpr const char* msg_memory_gr[2] = {SOLID_PROBLEM(#P "Memory_gr"),                   \
                                                     SOLID_PROBLEM(#P "ReGetMemory_gr")};             \
    static constexpr const char* msg_reader = SOLID_PROBLEM(#P "reader");                              \
    static constexpr const char* msg_reader_gr = SOLID_PROBLEM(#P "reader_gr");                        \
    static constexpr const char* msg_surface = SOLID_PROBLEM(#P "ConnectSurfreader");                  \
    static constexpr const char* msg_memory2[2] = {SOLID_PROBLEM(#P "Memory2_gr"),                    \
                                                   SOLID_PROBLEM(#P "ReGetMemory2_gr")};              \
    static constexpr const char* msg_parameter = SOLID_PROBLEM(#P "parameter");                        \
    static constexpr const char* msg_set = SOLID_PROBLEM(#P "set");

// Declarations of the read-path steps of family P (records in namespace NS).
#define SOLID_FAMILY_MODEL_DECLARATIONS(P, NS)                                                               \
    int P##reader_gr(TextFile* o1, brick::SDIM* strain_node, brick::SDIM* stress_node);                    \
    int P##ConnectSurfreader(int* connecter, int* el_matl, const std::string& name);                        \
    int P##normal_vectors(int* connecter, double* coord, NS::NORM* norm);                                   \
    int P##parameter(double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U);        \
    void P##ReGetparameter();                                                                               \
    int P##set(brick::BOUND bc, int* connecter, double* force, brick::XYZF* force_vec0,                     \
               brick::SDIM* strain_node, NS::ISTRAIN* strain_color, brick::SDIM* stress_node,               \
               NS::ISTRESS* stress_color, double* U, int* U_color);

// Their definitions, from the family's description T.
#define SOLID_FAMILY_MODEL_DEFINITIONS(P, NS, T)                                                             \
    int P##reader_gr(TextFile* o1, brick::SDIM* strain_node, brick::SDIM* stress_node)                     \
    {                                                                                                        \
        return solid::read_tail(*o1, strain_node, stress_node);                                             \
    }                                                                                                        \
    int P##ConnectSurfreader(int* connecter, int* el_matl, const std::string& name)                         \
    {                                                                                                        \
        return solid::read_surface(T::corners, connecter, el_matl, name);                                   \
    }                                                                                                        \
    int P##normal_vectors(int* connecter, double* coord, NS::NORM* norm)                                    \
    {                                                                                                        \
        return solid::face_normals(T::shape, connecter, coord, norm);                                       \
    }                                                                                                        \
    int P##parameter(double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U)         \
    {                                                                                                        \
        return solid::parameter(T::view_file, coord, strain_node, stress_node, U);                          \
    }                                                                                                        \
    void P##ReGetparameter()                                                                                \
    {                                                                                                        \
        solid::reget_parameter(T::view_file);                                                               \
    }                                                                                                        \
    int P##set(brick::BOUND, int*, double*, brick::XYZF*, brick::SDIM*, NS::ISTRAIN* strain_color,          \
               brick::SDIM*, NS::ISTRESS* stress_color, double*, int*)                                      \
    {                                                                                                        \
        return solid::Family<T>::set(strain_color, stress_color);                                           \
    }

#endif
