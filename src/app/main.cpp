#include "app/GameApplication.h"

int main(int argc, char** argv)
{
    return tankyard::GameApplication::Main(argc, argv, {});
}
