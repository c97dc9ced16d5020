/*
 * Builds the process-wide GLO, KVF and MEM objects together on first use, hands out references to
 * them and registers their rebuilding as a state reset.
 */
#include "platform/suite/globals.h"

#include "platform/runtime/state_reset.h"

namespace kper {
namespace {
GloGlobals* g_glo = nullptr;
KvfGlobals* g_kvf = nullptr;
MemGlobals* g_mem = nullptr;
}  // namespace

const bool kGlobalsReset = AddStateReset(ResetGlobals);

GloGlobals& GloInstance() {
  if (!g_glo) ResetGlobals();
  return *g_glo;
}
KvfGlobals& KvfInstance() {
  if (!g_kvf) ResetGlobals();
  return *g_kvf;
}
MemGlobals& MemInstance() {
  if (!g_mem) ResetGlobals();
  return *g_mem;
}

// References taken through the accessors earlier dangle after this.
void ResetGlobals() {
  delete g_glo;
  delete g_kvf;
  delete g_mem;
  // Value-initialised: blank texts, zero numbers and dates.
  g_glo = new GloGlobals();
  g_kvf = new KvfGlobals();
  g_mem = new MemGlobals();
}

}  // namespace kper
