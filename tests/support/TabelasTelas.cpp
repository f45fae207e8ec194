#include "tests/support/TabelasTelas.h"

#include "tests/support/BancoDeTeste.h"
#include "tests/support/TabelasLeitura.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QStringList> &definicoesTabelasTelas()
{
    static const QHash<QString, QStringList> tabelas = {
        {u"CONFPESQUISA"_s,
         {u"CREATE TABLE CONFPESQUISA (TABELA VARCHAR(30) NOT NULL, CAMPOS VARCHAR(1000), "
          "DECIMAIS INTEGER, SOMENTEFILIALATIVA VARCHAR(1) DEFAULT 'N', "
          "CONSTRAINT PK_CONFPESQUISA PRIMARY KEY (TABELA))"_s}},
        {u"VARCOREL"_s,
         {u"CREATE TABLE VARCOREL (ORDPAD INTEGER NOT NULL, TABELA VARCHAR(30) NOT NULL, "
          "CAMPO VARCHAR(30) NOT NULL, NOMEFORM VARCHAR(30) NOT NULL, DESCRICAO VARCHAR(30), "
          "ORDEM INTEGER, PADRAO VARCHAR(1), SELECIONADO VARCHAR(1), TAMANHO INTEGER, "
          "MASCARA VARCHAR(10), CALCULADO VARCHAR(1), FORMULA VARCHAR(50), TOTALCOL VARCHAR(1), "
          "CONSTRAINT PK_VARCOREL PRIMARY KEY (ORDPAD, TABELA, CAMPO, NOMEFORM))"_s,
          u"CREATE INDEX VARCORE2 ON VARCOREL (NOMEFORM, ORDEM)"_s}},
        {u"RELATORP"_s,
         {u"CREATE TABLE RELATORP (SISTEMA VARCHAR(3) NOT NULL, OPCAOMENU VARCHAR(30) NOT NULL, "
          "CONFIGLOCAL VARCHAR(30) NOT NULL, NUMERORELATORIO INTEGER, TAMANHOFORM INTEGER, "
          "LINHASCABECALHO INTEGER, LINHASRODAPE INTEGER, PORTA VARCHAR(60), "
          "COMPRESSAO VARCHAR(20), NEGRITO VARCHAR(1), EXPANDIDO VARCHAR(1), XL_P VARCHAR(1), "
          "IMPRESSORA VARCHAR(30), ESTILOWINDOWS VARCHAR(1), TAMFONTEWIN INTEGER, ZOOM INTEGER, "
          "PAISAGEM VARCHAR(1), NOMEFONTE VARCHAR(40), ESTILOFONTE VARCHAR(20), "
          "CONSTRAINT PK_RELATORP PRIMARY KEY (SISTEMA, OPCAOMENU, CONFIGLOCAL))"_s}},
        {u"RLPADRAO"_s,
         {u"CREATE TABLE RLPADRAO (SISTEMA INTEGER, OPCAOMENU VARCHAR(30), TAMANHOFORM INTEGER, "
          "LINHASCABECALHO INTEGER, LINHASRODAPE INTEGER, PORTA VARCHAR(60), "
          "IMPRESSORA VARCHAR(30), COMPRESSAO VARCHAR(20), NEGRITO VARCHAR(1), "
          "EXPANDIDO VARCHAR(1), XL_P VARCHAR(1))"_s}},
        {u"IMAGEMFUNDO"_s,
         {u"CREATE TABLE IMAGEMFUNDO (USUARIO VARCHAR(10) NOT NULL, "
          "CODEMPRESA CHAR(2) DEFAULT '00' NOT NULL, IMAGEM BLOB SUB_TYPE 0)"_s}},
        {u"IMAGEMFUNDO_ANTIGA"_s, // an older database: no branch column
         {u"CREATE TABLE IMAGEMFUNDO (USUARIO VARCHAR(10) NOT NULL, IMAGEM BLOB SUB_TYPE 0)"_s}},
        {u"VIDEOS_TREINAMENTO"_s,
         {u"CREATE TABLE VIDEOS_TREINAMENTO (NOME_FORM VARCHAR(50) NOT NULL, "
          "URL_VIDEO VARCHAR(200), CONSTRAINT PK_VIDEOS_TREINAMENTO PRIMARY KEY (NOME_FORM))"_s}},
    };
    return tabelas;
}

} // namespace

void CriaTabelasTelas(TBancoDeTeste &pBanco, const QStringList &pTabelas)
{
    QStringList comandos, daLeitura;
    for (const QString &tabela : pTabelas) {
        const auto definicao = definicoesTabelasTelas().constFind(tabela);
        if (definicao == definicoesTabelasTelas().cend())
            daLeitura << tabela; // shared with the read side, which raises for an unknown one
        else
            comandos << *definicao;
    }
    if (!daLeitura.isEmpty())
        CriaTabelasLeitura(pBanco, daLeitura);
    pBanco.Executa(comandos);
}
