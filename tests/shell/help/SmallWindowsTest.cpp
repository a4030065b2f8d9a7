#include "shell/core/HelpContexts.h"
int main() {
    return 0;
}
