// The client's type-information records (one for each class with a virtual
// function or thrown as an exception, some 4,800) each begin with a pointer
// to one of the C++ runtime's type-information vtables. Left to the loader,
// that pointer is a relocation in each record, written at start in each
// process, so that nearly every page of the program's read-only pointer
// tables (vtables and records, 0.7 MiB) becomes the process's own copy.
// Taking the runtime vtables' addresses in code built at a fixed address
// (this file is compiled without position independence) makes the linker
// copy them into the program: the records then point into the program
// itself, are complete in the file, and their pages stay shared by every
// client on the machine.

namespace {

extern "C" const char kClassTable[] __asm__("_ZTVN10__cxxabiv117__class_type_infoE");
extern "C" const char kSingleBaseTable[] __asm__("_ZTVN10__cxxabiv120__si_class_type_infoE");
extern "C" const char kManyBasesTable[] __asm__("_ZTVN10__cxxabiv121__vmi_class_type_infoE");
extern "C" const char kFunctionTable[] __asm__("_ZTVN10__cxxabiv120__function_type_infoE");
extern "C" const char kPointerTable[] __asm__("_ZTVN10__cxxabiv119__pointer_type_infoE");

}  // namespace

// Kept by the link though nothing calls it: its references are what count.
__attribute__((used, retain, noinline)) const char* TervaloRuntimeTypeTable(int which) {
    switch (which) {
        case 0: return kClassTable;
        case 1: return kSingleBaseTable;
        case 2: return kManyBasesTable;
        case 3: return kFunctionTable;
        default: return kPointerTable;
    }
}
