// UTF-8 and Windows' UTF-16, converted both ways.
#pragma once

#include <string>

std::wstring toWide(const std::string& utf8);
std::string toUtf8(const std::wstring& wide);
