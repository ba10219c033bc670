#pragma once
namespace game {
void registerMenu();
}
