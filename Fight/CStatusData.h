#pragma once
// The formula engine's status placeholder; it carries nothing.

struct CStatusData {};
