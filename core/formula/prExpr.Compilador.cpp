// The compiler of the formula language: recursive descent, one procedure per precedence level.
#include "core/formula/prExpr.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Far beyond any real formula; keeps a hostile one from exhausting the stack while it is
// compiled, read or freed.
constexpr int profundidadeMaxima = 1000;
constexpr qsizetype maximoNumero = 28;
constexpr qsizetype maximoTexto = 256;
constexpr qsizetype maximoHexadecimal = 256;

struct TPalavraOperador
{
    const char *palavra;
    TOperator operador;
};

// Compared in this order.
constexpr std::array palavrasOperador = {
    TPalavraOperador{"NOT", TOperator::opNot}, TPalavraOperador{"DIV", TOperator::opDiv},
    TPalavraOperador{"MOD", TOperator::opMod}, TPalavraOperador{"AND", TOperator::opAnd},
    TPalavraOperador{"SHL", TOperator::opShl}, TPalavraOperador{"SHR", TOperator::opShr},
    TPalavraOperador{"OR", TOperator::opOr},   TPalavraOperador{"XOR", TOperator::opXor}};

[[noreturn]] void falhaCompilador(const QString &pMensagem)
{
    throw EExpression(pMensagem);
}

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool letra(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool parteDeNomeCompilador(QChar c)
{
    return c == u'.' || c == u'_' || digito(c) || letra(c);
}

QChar maiuscula(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

bool doNivelRelacional(TOperator pOperador)
{
    return pOperador >= TOperator::opEq;
}

bool doNivelSoma(TOperator pOperador)
{
    using enum TOperator;
    return pOperador == opPlus || pOperador == opMinus || pOperador == opOr || pOperador == opXor;
}

bool doNivelTermo(TOperator pOperador)
{
    using enum TOperator;
    return pOperador == opMult || pOperador == opDivide || pOperador == opDiv || pOperador == opMod
           || pOperador == opAnd || pOperador == opShl || pOperador == opShr;
}

bool doNivelPotencia(TOperator pOperador)
{
    return pOperador == TOperator::opExp;
}

// A node being built and the depth of its tree.
struct TNo
{
    std::unique_ptr<TExpression> expressao;
    int profundidade = 1;
};

class TCompilador
{
public:
    TCompilador(const QString &pFormula, const prExpr::TFuncaoIdentificador &pIdentificadores);
    std::unique_ptr<TExpression> compila();

private:
    using TNivel = TNo (TCompilador::*)();

    QChar atual() const { return m_pos < m_fim ? m_texto[m_pos] : QChar(); }
    bool fimDeFator() const;
    void pulaBrancos();
    std::optional<TOperator> operadorAFrente(qsizetype &pTamanho) const;

    TNo binario(TNivel pProximo, bool (*pDoNivel)(TOperator));
    TNo expressao() { return binario(&TCompilador::expressaoSimples, doNivelRelacional); }
    TNo expressaoSimples() { return binario(&TCompilador::termo, doNivelSoma); }
    TNo termo() { return binario(&TCompilador::potencia, doNivelTermo); }
    TNo potencia() { return binario(&TCompilador::fator, doNivelPotencia); }
    TNo fator();
    TNo numero();
    TNo hexadecimal();
    TNo texto();
    TNo nome();
    TNo chamada(const QString &pNome, std::unique_ptr<TParameterList> pParametros);

    static int profundidade(int pFilhos);

    const QChar *m_texto;
    qsizetype m_fim;
    qsizetype m_pos = 0;
    int m_aninhamento = 0;
    const prExpr::TFuncaoIdentificador &m_identificadores;
};

TCompilador::TCompilador(const QString &pFormula,
                         const prExpr::TFuncaoIdentificador &pIdentificadores)
    : m_texto(pFormula.constData())
    , m_fim(pFormula.indexOf(QChar()))
    , m_identificadores(pIdentificadores)
{
    if (m_fim < 0) // the text ends at its first character of code 0
        m_fim = pFormula.size();
}

int TCompilador::profundidade(int pFilhos)
{
    if (pFilhos >= profundidadeMaxima)
        falhaCompilador(u"Expression too complex"_s);
    return pFilhos + 1;
}

bool TCompilador::fimDeFator() const
{
    const QChar c = atual();
    return c.isNull() || c == u')' || c == u',';
}

void TCompilador::pulaBrancos()
{
    while (m_pos < m_fim && m_texto[m_pos].unicode() >= 1 && m_texto[m_pos].unicode() <= 32)
        ++m_pos;
}

// The operator at the current position, without consuming it.
std::optional<TOperator> TCompilador::operadorAFrente(qsizetype &pTamanho) const
{
    using enum TOperator;
    pTamanho = 1;
    const QChar c = atual();
    const QChar seguinte = m_pos + 1 < m_fim ? m_texto[m_pos + 1] : QChar();
    switch (c.unicode()) {
    case u'*':
        return opMult;
    case u'+':
        return opPlus;
    case u'-':
        return opMinus;
    case u'/':
        return opDivide;
    case u'^':
        return opExp;
    case u'=':
        return opEq;
    case u'<':
        if (seguinte == u'=' || seguinte == u'>') {
            pTamanho = 2;
            return seguinte == u'=' ? opLTE : opNEQ;
        }
        return opLT;
    case u'>':
        if (seguinte == u'=') {
            pTamanho = 2;
            return opGTE;
        }
        return opGT;
    default:
        break;
    }
    if (!QStringView(u"ADMNOSX").contains(maiuscula(c)))
        return std::nullopt;
    // Up to four characters: a word of four or more (NOTA, ORDEM) is a name. The whole word must
    // match, so NO or AN stay free as names.
    QByteArray palavra;
    for (qsizetype i = m_pos; i < m_fim && palavra.size() < 4 && parteDeNomeCompilador(m_texto[i]);
         ++i)
        palavra += static_cast<char>(maiuscula(m_texto[i]).unicode());
    if (palavra.size() < 2 || palavra.size() > 3)
        return std::nullopt;
    for (const auto &[texto, operador] : palavrasOperador) {
        if (palavra == texto) {
            pTamanho = palavra.size();
            return operador;
        }
    }
    return std::nullopt;
}

std::unique_ptr<TExpression> TCompilador::compila()
{
    TNo raiz = expressao();
    pulaBrancos();
    if (m_pos < m_fim)
        falhaCompilador(u"%1 not appropriate"_s.arg(atual()));
    return std::move(raiz.expressao);
}

// Every binary level is left-associative: a - b - c is (a - b) - c.
TNo TCompilador::binario(TNivel pProximo, bool (*pDoNivel)(TOperator))
{
    TNo esquerdo = (this->*pProximo)();
    for (;;) {
        pulaBrancos();
        if (fimDeFator())
            return esquerdo;
        qsizetype tamanho;
        const std::optional<TOperator> operador = operadorAFrente(tamanho);
        if (!operador || !pDoNivel(*operador))
            return esquerdo;
        m_pos += tamanho;
        TNo direito = (this->*pProximo)();
        const int nivel = profundidade(std::max(esquerdo.profundidade, direito.profundidade));
        if (doNivelRelacional(*operador))
            esquerdo.expressao = std::make_unique<TRelationalOp>(
                *operador, std::move(esquerdo.expressao), std::move(direito.expressao));
        else
            esquerdo.expressao = std::make_unique<TBinaryOp>(
                *operador, std::move(esquerdo.expressao), std::move(direito.expressao));
        esquerdo.profundidade = nivel;
    }
}

TNo TCompilador::fator()
{
    struct TAninhamento
    {
        int &nivel;
        explicit TAninhamento(int &pNivel)
            : nivel(pNivel)
        {
            if (++nivel > profundidadeMaxima) {
                --nivel;
                falhaCompilador(u"Expression too complex"_s);
            }
        }
        ~TAninhamento() { --nivel; }
    } aninhamento(m_aninhamento);

    pulaBrancos();
    qsizetype tamanho;
    if (const std::optional<TOperator> operador = operadorAFrente(tamanho)) {
        if (*operador != TOperator::opNot && *operador != TOperator::opPlus
            && *operador != TOperator::opMinus)
            falhaCompilador(u"%1 não permitido aqui."_s.arg(prExpr::NomeOperador(*operador)));
        m_pos += tamanho;
        TNo operando = fator(); // -2 ^ 2 is (-2) ^ 2
        const int nivel = profundidade(operando.profundidade);
        return {std::make_unique<TUnaryOp>(*operador, std::move(operando.expressao)), nivel};
    }
    const QChar c = atual();
    if (c == u'$')
        return hexadecimal();
    if (c == u'\'')
        return texto();
    if (digito(c))
        return numero();
    if (c == u'(') {
        ++m_pos;
        TNo interno = expressao();
        pulaBrancos();
        if (atual() != u')')
            falhaCompilador(u" ) expected"_s);
        ++m_pos;
        if (!interno.expressao)
            falhaCompilador(u"invalid sub-expression"_s);
        return interno;
    }
    if (c == u'.' || c == u'_' || letra(c))
        return nome();
    if (fimDeFator())
        falhaCompilador(u"Unexpected end of factor"_s);
    falhaCompilador(u"Syntax error"_s);
}

TNo TCompilador::numero()
{
    const qsizetype inicio = m_pos;
    bool ponto = false;
    bool expoente = false;
    for (;;) {
        const QChar c = atual();
        if (digito(c)) {
            ++m_pos;
        } else if (c == u'.') {
            if (ponto || expoente)
                falhaCompilador(u"Bad numeric format"_s);
            ponto = true;
            ++m_pos;
        } else if (c == u'e' || c == u'E') {
            if (expoente)
                falhaCompilador(u"Bad numeric format"_s);
            expoente = true;
            ++m_pos;
            if (atual() == u'-')
                ++m_pos;
            if (!digito(atual()))
                falhaCompilador(u"Bad numeric format"_s);
        } else {
            break;
        }
    }
    if (m_pos - inicio > maximoNumero)
        falhaCompilador(u"Bad numeric format"_s);
    const QString texto(m_texto + inicio, m_pos - inicio);
    if (!ponto && !expoente) {
        bool ok;
        const int32_t valor = texto.toInt(&ok);
        if (!ok)
            throw prExpr::EConvertError(u"'%1' is not a valid integer value"_s.arg(texto));
        return {std::make_unique<TIntegerLiteral>(valor)};
    }
    // "." whatever the program's decimal separator and the C library's locale are.
    const QByteArray latin1 = texto.toLatin1();
    double valor = 0;
    if (std::from_chars(latin1.cbegin(), latin1.cend(), valor).ec != std::errc()) {
        // Only a magnitude beyond the double range is refused; one below it reads as 0.
        if (!texto.contains(u"e-"_s, Qt::CaseInsensitive))
            throw prExpr::EConvertError(u"'%1' is not a valid floating point value"_s.arg(texto));
        valor = 0;
    }
    return {std::make_unique<TFloatLiteral>(valor)};
}

TNo TCompilador::hexadecimal()
{
    ++m_pos;
    const qsizetype inicio = m_pos;
    quint64 valor = 0;
    bool cabe = true;
    for (;;) {
        const QChar c = atual();
        int algarismo;
        if (digito(c))
            algarismo = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            algarismo = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            algarismo = c.unicode() - u'a' + 10;
        else
            break;
        valor = valor * 16 + static_cast<quint64>(algarismo);
        cabe = cabe && valor <= 0xFFFFFFFFu;
        if (!cabe)
            valor = 0;
        ++m_pos;
    }
    const qsizetype algarismos = m_pos - inicio;
    if (algarismos >= maximoHexadecimal)
        falhaCompilador(u"Hex string too long"_s);
    if (algarismos == 0 || !cabe)
        falhaCompilador(u"Invalid char in hex number"_s);
    // Eight digits F are -1.
    return {std::make_unique<TIntegerLiteral>(static_cast<int32_t>(static_cast<quint32>(valor)))};
}

TNo TCompilador::texto()
{
    ++m_pos;
    QString valor;
    for (;;) {
        if (m_pos >= m_fim)
            falhaCompilador(u"Unterminated string"_s);
        const QChar c = m_texto[m_pos++];
        if (c == u'\'') {
            if (atual() != u'\'')
                break;
            ++m_pos; // two quotes stand for one
        }
        if (valor.size() == maximoTexto)
            falhaCompilador(u"String too long"_s);
        valor += c;
    }
    return {std::make_unique<TStringLiteral>(valor)};
}

TNo TCompilador::nome()
{
    QString nome;
    while (m_pos < m_fim && parteDeNomeCompilador(m_texto[m_pos]))
        nome += maiuscula(m_texto[m_pos++]);
    if (nome == u"TRUE"_s || nome == u"FALSE"_s)
        return {std::make_unique<TBooleanLiteral>(nome == u"TRUE"_s)};

    pulaBrancos();
    std::unique_ptr<TParameterList> parametros;
    int nivel = 0;
    if (atual() == u'(') {
        parametros = std::make_unique<TParameterList>();
        do {
            ++m_pos; // the "(" or the ","
            TNo parametro = expressao();
            nivel = std::max(nivel, parametro.profundidade);
            parametros->Add(std::move(parametro.expressao));
            pulaBrancos();
        } while (atual() == u',');
        if (atual() != u')')
            falhaCompilador(u"Incorrectly formed parameters"_s);
        ++m_pos;
    }
    TNo resultado = chamada(nome, std::move(parametros));
    resultado.profundidade = profundidade(nivel);
    return resultado;
}

// Built-in names first, so a callback can never take them over.
TNo TCompilador::chamada(const QString &pNome, std::unique_ptr<TParameterList> pParametros)
{
    if (pNome == u"IF"_s)
        return {std::make_unique<TConditional>(std::move(pParametros))};
    for (int i = 0; i <= static_cast<int>(TExprType::ttBoolean); ++i) {
        const auto tipo = static_cast<TExprType>(i);
        if (pNome == prExpr::NomeConversao(tipo))
            return {std::make_unique<TTypeCast>(std::move(pParametros), tipo)};
    }
    for (int i = 0; i <= static_cast<int>(TMF::mfPower); ++i) {
        const auto funcao = static_cast<TMF>(i);
        if (pNome == prExpr::NomeFuncao(funcao))
            return {std::make_unique<TMathExpression>(std::move(pParametros), funcao)};
    }
    for (int i = 0; i <= static_cast<int>(TSF::sfLength); ++i) {
        const auto funcao = static_cast<TSF>(i);
        if (pNome == prExpr::NomeFuncao(funcao))
            return {std::make_unique<TStringExpression>(std::move(pParametros), funcao)};
    }
    std::unique_ptr<TExpression> resolvido;
    if (m_identificadores)
        resolvido = m_identificadores(pNome, std::move(pParametros));
    if (!resolvido)
        falhaCompilador(u"Unknown Identifier %1"_s.arg(pNome));
    return {std::move(resolvido)};
}

} // namespace

namespace prExpr {

std::unique_ptr<TExpression> CompilaExpressao(const QString &pFormula,
                                              const TFuncaoIdentificador &pIdentificadores)
{
    return TFormulaCompilada::Compila(TCompilador(pFormula, pIdentificadores).compila());
}

} // namespace prExpr
