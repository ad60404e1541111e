import engine

Node {
}
