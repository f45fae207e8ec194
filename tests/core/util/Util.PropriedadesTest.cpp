#include "core/util/Util.Propriedades.h"

#include "core/util/UClassFuncoes.h"
#include "core/util/Util.Funcoes.h"
#include "tests/core/util/ModeloExemplo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Util::Funcoes::mlLog;
using Util::Funcoes::mlTratar;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

Util::Funcoes::TFuncoes &funcoesPropriedades()
{
    return Util::Funcoes::TFuncoes::get();
}

// A model on top of another, with a property kept through a setter: each property is reached
// through the class that declares it.
class TBaseExemplo
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(double Total READ total WRITE defineTotal)
public:
    QString Codempresa;
    double total() const { return m_total; }
    void defineTotal(double pTotal) { m_total = pTotal < 0 ? 0 : pTotal; }

private:
    double m_total = 0;
};

class TDerivadoExemplo : public TBaseExemplo
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QByteArray Foto MEMBER Foto)
public:
    QString Codprod;
    QString Codgrade;
    QByteArray Foto;
};

QStringList linhas(const std::vector<TDiferenca> &pDiferencas)
{
    QStringList resultado;
    for (const TDiferenca &diferenca : pDiferencas)
        resultado.append(diferenca.Texto);
    return resultado;
}

} // namespace

TEST(TRegistroPropriedadesTest, ListaPropriedadesComTipoEGravacao)
{
    const TTipoModelo &tipo = TRegistroPropriedades::tipo<TPedidoExemplo>();
    struct Caso
    {
        const char *nome;
        QMetaType tipo;
        TEspeciePropriedade especie;
        bool gravavel;
    };
    const Caso casos[] = {
        {"Codcli", QMetaType::fromType<int>(), TEspeciePropriedade::Valor, true},
        {"Dtalteracao", QMetaType::fromType<QDateTime>(), TEspeciePropriedade::Valor, true},
        {"Dtemissao", QMetaType::fromType<QDate>(), TEspeciePropriedade::Valor, true},
        {"Entrega", QMetaType::fromType<TEnderecoExemplo>(), TEspeciePropriedade::Objeto, true},
        {"Entregue", QMetaType::fromType<bool>(), TEspeciePropriedade::Valor, true},
        {"Idlanc", QMetaType::fromType<qint64>(), TEspeciePropriedade::Valor, true},
        {"Itens", QMetaType::fromType<QList<TItemExemplo>>(), TEspeciePropriedade::Lista, true},
        {"Numped", QMetaType::fromType<QString>(), TEspeciePropriedade::Valor, true},
        {"Resumo", QMetaType::fromType<QString>(), TEspeciePropriedade::Valor, false},
        {"Situacao", QMetaType::fromType<TPedidoExemplo::TSituacao>(),
         TEspeciePropriedade::Enumeracao, true},
        {"Tipo", QMetaType::fromType<QChar>(), TEspeciePropriedade::Valor, true},
        {"Valor", QMetaType::fromType<double>(), TEspeciePropriedade::Valor, true},
    };
    ASSERT_EQ(tipo.propriedades().size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        const TPropriedade &propriedade = tipo.propriedades()[i];
        EXPECT_EQ(propriedade.Nome, QString::fromLatin1(casos[i].nome));
        EXPECT_EQ(propriedade.Tipo, casos[i].tipo);
        EXPECT_EQ(propriedade.Especie, casos[i].especie);
        EXPECT_EQ(propriedade.Gravavel, casos[i].gravavel);
    }
}

TEST(TRegistroPropriedadesTest, TipoConhecidoSoEmExecucao)
{
    const int id = QMetaType::fromType<TPedidoExemplo>().id();
    const TTipoModelo *tipo = TRegistroPropriedades::tipo(QMetaType(id));
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo, &TRegistroPropriedades::tipo<TPedidoExemplo>());

    QVariant modelo = tipo->instanciaVazia();
    EXPECT_EQ(modelo.value<TPedidoExemplo>(), TPedidoExemplo());
    UClass::PreenchePropriedade(modelo, u"NUMPED"_s, u"000777"_s);
    UClass::PreenchePropriedade(modelo, u"Dtemissao"_s, QDate(2025, 1, 31));
    EXPECT_EQ(UClass::ValorPropriedade(modelo, u"numped"_s), QVariant(u"000777"_s));
    EXPECT_EQ(modelo.value<TPedidoExemplo>().Dtemissao, QDate(2025, 1, 31));

    EXPECT_EQ(TRegistroPropriedades::tipo(QMetaType::fromType<int>()), nullptr);
    EXPECT_EQ(TRegistroPropriedades::tipo(QMetaType::fromType<QString>()), nullptr);
    const TTipoModelo *lista =
        TRegistroPropriedades::tipo(QMetaType::fromType<QList<TItemExemplo>>());
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->ehLista());
    EXPECT_EQ(lista->tipoElemento(), QMetaType::fromType<TItemExemplo>());
}

TEST(TFuncoesTest, ValorPropriedadePorNome)
{
    const TPedidoExemplo pedido = pedidoExemplo();
    struct Caso
    {
        const char *nome;
        QVariant esperado;
    };
    const Caso casos[] = {
        {"Numped", QVariant(u"000123"_s)},
        {"numped", QVariant(u"000123"_s)},
        {"CODCLI", QVariant(42)},
        {"Idlanc", QVariant(qint64(9'000'000'000LL))},
        {"Valor", QVariant(1234.56)},
        {"Entregue", QVariant(true)},
        {"Tipo", QVariant(int(u'V'))},
        {"Situacao", QVariant(int(TPedidoExemplo::tsFechado))},
        {"Dtemissao", QVariant(QDate(2024, 12, 25))},
        {"Dtalteracao", QVariant(QDateTime(QDate(2024, 12, 26), QTime(10, 30)))},
        {"Resumo", QVariant(u"000123/42"_s)},
        {"Inexistente", QVariant()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QVariant valor = UClass::ValorPropriedade(pedido, QString::fromLatin1(caso.nome));
        EXPECT_EQ(valor.metaType(), caso.esperado.metaType());
        EXPECT_EQ(valor, caso.esperado);
        EXPECT_EQ(funcoesPropriedades().ValorPropriedade(pedido, QString::fromLatin1(caso.nome)),
                  valor);
    }
    EXPECT_FALSE(UClass::ValorPropriedade(pedido, QString(256, u'a')).isValid());
    EXPECT_FALSE(UClass::ValorPropriedade(QVariant(), u"Numped"_s).isValid());
    EXPECT_FALSE(UClass::ValorPropriedade(QVariant(5), u"Numped"_s).isValid());
}

TEST(TFuncoesTest, PreenchePropriedadeConverteOuDeixaComoEstava)
{
    struct Caso
    {
        const char *nome;
        QVariant valor;
        QVariant esperado; // read back with ValorPropriedade
    };
    const Caso casos[] = {
        {"numped", QVariant(u"000999"_s), QVariant(u"000999"_s)},
        {"Codcli", QVariant(u"77"_s), QVariant(77)},
        {"Codcli", QVariant(u"abc"_s), QVariant(42)},
        {"Valor", QVariant(qint64(10)), QVariant(10.0)},
        {"Valor", QVariant(), QVariant(0.0)},
        {"Entregue", QVariant(false), QVariant(false)},
        {"Situacao", QVariant(u"tsCancelado"_s), QVariant(int(TPedidoExemplo::tsCancelado))},
        {"Situacao", QVariant(0), QVariant(int(TPedidoExemplo::tsAberto))},
        {"Situacao", QVariant(u"tsNenhum"_s), QVariant(int(TPedidoExemplo::tsFechado))},
        {"Tipo", QVariant(65), QVariant(65)},
        {"Dtemissao", QVariant(QDate(2023, 2, 28)), QVariant(QDate(2023, 2, 28))},
        {"Resumo", QVariant(u"x"_s), QVariant(u"000123/42"_s)},
        {"Inexistente", QVariant(1), QVariant()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoExemplo pedido = pedidoExemplo();
        UClass::PreenchePropriedade(pedido, QString::fromLatin1(caso.nome), caso.valor);
        EXPECT_EQ(UClass::ValorPropriedade(pedido, QString::fromLatin1(caso.nome)), caso.esperado);
    }
}

TEST(TFuncoesTest, ListasDePropriedadesPorUnidade)
{
    const TPedidoExemplo pedido;
    const QStringList todas = {u"Codcli"_s,   u"Dtalteracao"_s, u"Dtemissao"_s, u"Entrega"_s,
                               u"Entregue"_s, u"Idlanc"_s,      u"Itens"_s,     u"Numped"_s,
                               u"Resumo"_s,   u"Situacao"_s,    u"Tipo"_s,      u"Valor"_s};
    EXPECT_EQ(UClass::RetornaListaPropriedades(pedido), todas);
    QStringList simples = todas;
    simples.removeAll(u"Entrega"_s);
    simples.removeAll(u"Itens"_s);
    EXPECT_EQ(funcoesPropriedades().RetornaListaPropriedades(pedido), simples);

    const Util::Funcoes::TPropriedades divididas =
        funcoesPropriedades().RetornaListaPropriedadesDivididas(pedido);
    EXPECT_EQ(divididas.Simples, simples);
    EXPECT_EQ(divididas.Classes, (QStringList{u"Entrega"_s, u"Itens"_s}));

    EXPECT_EQ(UClass::RetornaListaPropriedades(QVariant()), std::nullopt);
    const TColItemExemplo lista; // a list publishes no property
    EXPECT_EQ(UClass::RetornaListaPropriedades(lista), std::nullopt);
    EXPECT_FALSE(
        funcoesPropriedades().RetornaListaPropriedadesDivididas(lista).Simples.has_value());
}

TEST(TFuncoesTest, CopiaObjetoProfundaIgualAOrigem)
{
    const TPedidoExemplo pedido = pedidoExemplo();
    const TPedidoExemplo copia = UClass::CopiaObjeto(pedido);
    EXPECT_EQ(copia, pedido);
    EXPECT_TRUE(UClass::ComparaObjetos(copia, pedido));

    const QVariant copiaVariante = UClass::CopiaObjeto(QVariant::fromValue(pedido));
    EXPECT_EQ(copiaVariante.value<TPedidoExemplo>(), pedido);
    EXPECT_FALSE(UClass::CopiaObjeto(QVariant()).isValid());

    TColItemExemplo itens;
    itens.append(pedido.Itens);
    const TColItemExemplo copiaItens = funcoesPropriedades().CopiaObjeto(itens);
    ASSERT_EQ(copiaItens.size(), 2);
    EXPECT_TRUE(UClass::ComparaObjetos(copiaItens, itens));
    EXPECT_NE(copiaItens.constData(), itens.constData());
}

TEST(TFuncoesTest, CopiaObjetoEmOutroAcrescentaElementosDaLista)
{
    const TPedidoExemplo origem = pedidoExemplo();
    TPedidoExemplo destino;
    destino.Itens = {{u"000009"_s, 9.0}};
    funcoesPropriedades().CopiaObjeto(origem, destino);
    EXPECT_EQ(destino, origem); // the list property is replaced by a copy, not appended to

    TColItemExemplo lista;
    lista.append({u"000009"_s, 9.0});
    TColItemExemplo outra;
    outra.append(origem.Itens);
    funcoesPropriedades().CopiaObjeto(outra, lista);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].Codprod, u"000009"_s);
    EXPECT_EQ(lista[2].Codprod, u"000002"_s);

    TEnderecoExemplo endereco{u"X"_s, u"SC"_s};
    funcoesPropriedades().CopiaObjeto(origem, endereco); // other type: nothing
    EXPECT_EQ(endereco.Cidade, u"X"_s);
}

TEST(TFuncoesTest, ComparaObjetosBooleano)
{
    const TPedidoExemplo pedido = pedidoExemplo();
    TPedidoExemplo outroEndereco = pedido;
    outroEndereco.Entrega.Cidade = u"Londrina"_s;
    TPedidoExemplo menosItens = pedido;
    menosItens.Itens.removeLast();
    TPedidoExemplo outroItem = pedido;
    outroItem.Itens[1].Quantidade = 3;

    EXPECT_TRUE(UClass::ComparaObjetos(pedido, pedido));
    EXPECT_FALSE(UClass::ComparaObjetos(pedido, outroEndereco));
    EXPECT_FALSE(UClass::ComparaObjetos(pedido, menosItens));
    EXPECT_FALSE(UClass::ComparaObjetos(pedido, outroItem));
    EXPECT_TRUE(UClass::ComparaObjetos(TColItemExemplo(), TColItemExemplo()));
    EXPECT_TRUE(UClass::ComparaObjetos(QVariant(), QVariant()));
    EXPECT_FALSE(UClass::ComparaObjetos(QVariant::fromValue(pedido), QVariant()));
    EXPECT_FALSE(UClass::ComparaObjetos(pedido, pedido.Entrega));
}

TEST(TFuncoesTest, ComparaObjetosListaDeLog)
{
    TLocaleDoTeste locale(TLocaleDoTeste::brasil());
    const TPedidoExemplo antigo = pedidoExemplo();
    TPedidoExemplo novo = antigo;
    novo.Entrega.Cidade = u"Londrina"_s;
    novo.Numped = u"000124"_s;
    novo.Situacao = TPedidoExemplo::tsCancelado;
    novo.Valor = 10.5;
    novo.Entregue = false;
    novo.Dtemissao = QDate(2025, 1, 2);

    const auto diferencas = funcoesPropriedades().ComparaObjetos(antigo, novo, mlLog);
    ASSERT_TRUE(diferencas.has_value());
    EXPECT_EQ(linhas(*diferencas),
              (QStringList{u"Dtemissao: De 25/12/2024 para 02/01/2025"_s,
                           u"Cidade: De Curitiba para Londrina"_s,
                           u"Entregue: De True para False"_s, u"Numped: De 000123 para 000124"_s,
                           u"Resumo: De 000123/42 para 000124/42"_s, // read-only, still compared
                           u"Situacao: De tsFechado para tsCancelado"_s,
                           u"Valor: De 1234,56 para 10,5"_s}));

    EXPECT_EQ(funcoesPropriedades().ComparaObjetos(antigo, antigo, mlLog), std::nullopt);
    EXPECT_EQ(funcoesPropriedades().ComparaObjetos(antigo, pedidoExemplo(), mlTratar),
              std::nullopt);
    EXPECT_EQ(funcoesPropriedades().ComparaObjetos(antigo, QVariant(), mlLog), std::nullopt);
}

TEST(TFuncoesTest, ComparaObjetosLogCortaValoresEm200)
{
    TItemExemplo antigo{QString(250, u'a'), 1};
    TItemExemplo novo{QString(250, u'b'), 1};
    const auto diferencas = funcoesPropriedades().ComparaObjetos(antigo, novo, mlLog);
    ASSERT_TRUE(diferencas.has_value());
    EXPECT_EQ(linhas(*diferencas), QStringList{u"Codprod: De "_s + QString(200, u'a') + u" para "_s
                                               + QString(200, u'b')});
}

TEST(TFuncoesTest, ComparaObjetosListaParaTratar)
{
    const TPedidoExemplo antigo = pedidoExemplo();
    TPedidoExemplo novo = antigo;
    novo.Entrega.Uf = u"SC"_s;
    novo.Idlanc = 7;

    const auto diferencas = funcoesPropriedades().ComparaObjetos(antigo, novo, mlTratar);
    ASSERT_TRUE(diferencas.has_value());
    ASSERT_EQ(diferencas->size(), 2u);
    EXPECT_EQ((*diferencas)[0].Texto, u"Entrega"_s);
    ASSERT_EQ((*diferencas)[0].Sub.size(), 1u);
    EXPECT_EQ((*diferencas)[0].Sub[0].Texto, u"Uf"_s);
    EXPECT_EQ((*diferencas)[0].Sub[0].Anterior, u"PR"_s);
    EXPECT_EQ((*diferencas)[0].Sub[0].Novo, u"SC"_s);
    EXPECT_EQ((*diferencas)[1].Texto, u"Idlanc"_s);
    EXPECT_EQ((*diferencas)[1].Anterior, u"9000000000"_s);
    EXPECT_EQ((*diferencas)[1].Novo, u"7"_s);
}

TEST(TRegistroPropriedadesTest, ColecaoConhecidaEmExecucaoDepoisDoTemplate)
{
    TColItemExemplo itens;
    itens.append({u"000001"_s, 1.0});
    const TTipoModelo &tipo = TRegistroPropriedades::tipo<TColItemExemplo>();
    EXPECT_TRUE(tipo.ehLista());
    const QVariant variante = QVariant::fromValue(itens);
    EXPECT_EQ(TRegistroPropriedades::tipo(variante.metaType()), &tipo);
    EXPECT_TRUE(UClass::ComparaObjetos(variante, itens)); // run-time and compile-time views agree
    EXPECT_EQ(UClass::CopiaObjeto(variante).value<TColItemExemplo>(), itens);
}

TEST(TFuncoesTest, SubObjetoEListaPorNome)
{
    TPedidoExemplo pedido = pedidoExemplo();
    EXPECT_EQ(UClass::ValorPropriedade(pedido, u"entrega"_s).value<TEnderecoExemplo>(),
              pedido.Entrega);
    EXPECT_EQ(UClass::ValorPropriedade(pedido, u"ITENS"_s).value<QList<TItemExemplo>>(),
              pedido.Itens);

    const TEnderecoExemplo novoEndereco{u"Joinville"_s, u"SC"_s};
    const QList<TItemExemplo> novosItens{{u"000003"_s, 4.0}};
    UClass::PreenchePropriedade(pedido, u"Entrega"_s, QVariant::fromValue(novoEndereco));
    UClass::PreenchePropriedade(pedido, u"itens"_s, QVariant::fromValue(novosItens));
    EXPECT_EQ(pedido.Entrega, novoEndereco);
    EXPECT_EQ(pedido.Itens, novosItens);

    UClass::PreenchePropriedade(pedido, u"Itens"_s, QVariant(u"não é lista"_s));
    EXPECT_EQ(pedido.Itens, novosItens); // a value that does not convert leaves it as it was
}

TEST(TFuncoesTest, PropriedadesHerdadasEComGravadorPorNome)
{
    TDerivadoExemplo modelo;
    struct Caso
    {
        const char *nome;
        QVariant valor;
        QVariant esperado; // read back by the name in upper case
    };
    const Caso casos[] = {
        {"CODEMPRESA", QVariant(u"01"_s), QVariant(u"01"_s)},
        {"codprod", QVariant(u"000123"_s), QVariant(u"000123"_s)},
        {"CodGrade", QVariant(u"0001"_s), QVariant(u"0001"_s)},
        {"TOTAL", QVariant(12.5), QVariant(12.5)},
        {"Total", QVariant(-3.0), QVariant(0.0)}, // the setter's own rule holds
        {"total", QVariant(u"7"_s), QVariant(7.0)},
        {"Foto", QVariant(QByteArray("\x89PNG", 4)), QVariant(QByteArray("\x89PNG", 4))},
        {"CODPRODX", QVariant(u"x"_s), QVariant()},
        {"CODGRAD", QVariant(u"x"_s), QVariant()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString nome = QString::fromLatin1(caso.nome);
        UClass::PreenchePropriedade(modelo, nome, caso.valor);
        const QVariant lido = UClass::ValorPropriedade(modelo, nome.toUpper());
        EXPECT_EQ(lido.metaType(), caso.esperado.metaType());
        EXPECT_EQ(lido, caso.esperado);
    }
    EXPECT_EQ(modelo.Codempresa, u"01"_s);
    EXPECT_EQ(modelo.Codprod, u"000123"_s);
    EXPECT_EQ(modelo.total(), 7.0);
}

#include "Util.PropriedadesTest.moc"
