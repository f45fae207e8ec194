#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/funcoes/funcoes.Estado.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
class TRotinasCompartilhadasTest : public ::testing::Test
{
protected:
    TAtualizaBaseDados &atualiza()
    {
        if (!m_atualiza)
            m_atualiza = std::make_unique<TAtualizaBaseDados>(
                banco.Conexao(), TCallBack(),
                [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        return *m_atualiza;
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    bool existe(const QString &pTabela)
    {
        return consulta(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '"_s
                        + pTabela + u"'"_s)
               == QStringList{u"1"_s};
    }
    /// PARANFEXSD as the steps that key its rows by XML version find it.
    void paraNfeXsdComVersao()
    {
        if (consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                     u"'PARANFEXSD' AND RDB$FIELD_NAME = 'VERSAOXML'"_s)
            == QStringList{u"0"_s})
            banco.Executa(u"ALTER TABLE PARANFEXSD ADD VERSAOXML VARCHAR(5)"_s);
        banco.Executa(u"DELETE FROM PARANFEXSD"_s);
    }
    /// The database as it was before the optical-store tables.
    void semTabelasOticas()
    {
        const std::pair<const char16_t *, const char16_t *> chaves[] = {
            {u"PEDIDOC", u"FK_PEDIDOSTATUS"}, {u"PRODUTO", u"FK_PRODUTOFAMILIA"}};
        for (const auto &[tabela, chave] : chaves)
            if (consulta(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                         u"RDB$CONSTRAINT_NAME = '"_s
                         + QString::fromUtf16(chave) + u"'"_s)
                == QStringList{u"1"_s})
                banco.Executa(u"ALTER TABLE "_s + QString::fromUtf16(tabela)
                              + u" DROP CONSTRAINT "_s + QString::fromUtf16(chave));
        for (const QString &tabela :
             {u"CAB_RECEITAOFTALMOLOGICA"_s, u"RECEITAOFTALMOLOGICA"_s, u"STATUSRECEITA"_s,
              u"STATUSPEDIDO"_s, u"FAMILIA"_s, u"MEDICO"_s})
            if (existe(tabela))
                banco.Executa(u"DROP TABLE "_s + tabela);
    }

    TBancoModelo banco;
    QStringList erros;

private:
    std::unique_ptr<TAtualizaBaseDados> m_atualiza;
};

/// Restores the company name the main window loaded.
class TNomeEmpresa
{
public:
    explicit TNomeEmpresa(const QString &pNome)
        : m_anterior(std::exchange(funcoes::NomeEmpresa, pNome))
    {}
    ~TNomeEmpresa() { funcoes::NomeEmpresa = m_anterior; }

private:
    QString m_anterior;
};
} // namespace

TEST_F(TRotinasCompartilhadasTest, TabelasDaOticaComStatusEChaves)
{
    semTabelasOticas();
    atualiza().PCriaStatusPedidoReceita();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODIGO, DESCRICAO FROM STATUSPEDIDO ORDER BY CODIGO"_s),
              (QStringList{u"01|NÃO ENTREGUE"_s, u"02|ENTREGUE"_s, u"03|CANCELADO"_s}));
    EXPECT_EQ(consulta(u"SELECT CODIGO, DESCRICAO FROM STATUSRECEITA ORDER BY CODIGO"_s),
              (QStringList{u"01|STAND BY"_s, u"02|NO LABORATORIO"_s, u"03|SERVIÇO PRONTO"_s,
                           u"04|ENTREGUE"_s, u"05|CANCELADO"_s}));
    struct Chave
    {
        const char *nome;
        const char *esperado; // table|type|columns
    };
    const Chave chaves[] = {
        {"PK_CODIGO", "MEDICO|PRIMARY KEY|CODIGO"},
        {"PK_CODFAMILIA", "FAMILIA|PRIMARY KEY|CODIGO"},
        {"PK_CODSTATUSPEDIDO", "STATUSPEDIDO|PRIMARY KEY|CODIGO"},
        {"PK_CODSTATUSRECEITA", "STATUSRECEITA|PRIMARY KEY|CODIGO"},
        {"PK_CODRECEITAOFT", "RECEITAOFTALMOLOGICA|PRIMARY KEY|CODIGO"},
        {"PK_CODCABRECEITAOFT", "CAB_RECEITAOFTALMOLOGICA|PRIMARY KEY|CODIGO"},
        {"FK_CABRECECEITA_STATUSRECEITA", "CAB_RECEITAOFTALMOLOGICA|FOREIGN KEY|CODSTATUSRECEITA"},
        {"FK_CABRECECEITA_MEDICO", "CAB_RECEITAOFTALMOLOGICA|FOREIGN KEY|CODMEDICO"},
        {"FK_PEDIDOSTATUS", "PEDIDOC|FOREIGN KEY|CODSTATUSPEDIDO"},
        {"FK_PRODUTOFAMILIA", "PRODUTO|FOREIGN KEY|CODFAMILIA"},
    };
    for (const Chave &chave : chaves) {
        SCOPED_TRACE(chave.nome);
        EXPECT_EQ(consulta(u"SELECT C.RDB$RELATION_NAME, C.RDB$CONSTRAINT_TYPE, "
                           u"S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN "
                           u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE "
                           u"C.RDB$CONSTRAINT_NAME = '"_s
                           + QString::fromUtf8(chave.nome) + u"'"_s),
                  QStringList{QString::fromUtf8(chave.esperado)});
    }
    // Four lens groups of nine columns after the two key columns.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       u"'RECEITAOFTALMOLOGICA'"_s),
              QStringList{u"38"_s});
    // A lens row does not need its header: nothing ties the two tables.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = "
                       u"'RECEITAOFTALMOLOGICA' AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"_s),
              QStringList{u"0"_s});
}

TEST_F(TRotinasCompartilhadasTest, TabelasDaOticaUmaSegundaVezNaoMudamNada)
{
    semTabelasOticas();
    atualiza().PCriaStatusPedidoReceita();
    // A site's own wording of a status stays.
    banco.Executa(u"UPDATE STATUSPEDIDO SET DESCRICAO = 'PENDENTE' WHERE CODIGO = '01'"_s);
    TRegistroDdl ddl(banco.Conexao());
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    atualiza().PCriaStatusPedidoReceita();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(ddl.Comandos(), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM STATUSRECEITA"_s), QStringList{u"5"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM STATUSPEDIDO WHERE CODIGO = '01'"_s),
              QStringList{u"PENDENTE"_s});
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(depois == antes) << depois.Diferencas(antes).toStdString();
}

TEST_F(TRotinasCompartilhadasTest, TabelaQueFalhaNaoImpedeAsSeguintes)
{
    semTabelasOticas();
    // A view holds the name, so no column can be added to MEDICO.
    banco.Executa(u"CREATE VIEW MEDICO (CODIGO) AS SELECT RDB$RELATION_ID FROM RDB$DATABASE"_s);
    atualiza().PCriaStatusPedidoReceita();
    EXPECT_EQ(erros.filter(u"PCriaTabelaMedicos | Exceção: "_s).size(), 1)
        << erros.join(u'\n').toStdString();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM STATUSRECEITA"_s), QStringList{u"5"_s});
    EXPECT_TRUE(existe(u"CAB_RECEITAOFTALMOLOGICA"_s));
}

TEST_F(TRotinasCompartilhadasTest, EsquemaDaNFeInsereOuTrocaSoONome)
{
    paraNfeXsdComVersao();
    atualiza().PAlterarParaNFeXsd(u"NFE"_s, 1, u"nfe_v1.10.xsd"_s);
    EXPECT_EQ(consulta(u"SELECT IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO FROM PARANFEXSD"_s),
              QStringList{u"1|NFE|1|nfe_v1.10.xsd"_s});
    banco.Executa(u"UPDATE PARANFEXSD SET IDNFEXSD = 7, VERSAOXML = '1.10'"_s);
    atualiza().PAlterarParaNFeXsd(u"NFE"_s, 1, u"nfe_v2.00.xsd"_s);
    atualiza().PAlterarParaNFeXsd(u"NFE"_s, 2, u"tiposBasico_v1.03.xsd"_s);
    // Keyed by version too: the same file type and order of another version is a new row.
    atualiza().PAlterarParaNFeXsdVersao(u"NFE"_s, 1, u"nfe_v3.10.xsd"_s, u"3.10"_s);
    atualiza().PAlterarParaNFeXsdVersao(u"NFE"_s, 1, u"nfe_v3.10a.xsd"_s, u"3.10"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML FROM "
                       u"PARANFEXSD ORDER BY IDNFEXSD"_s),
              (QStringList{u"7|NFE|1|nfe_v2.00.xsd|1.10"_s, u"8|NFE|2|tiposBasico_v1.03.xsd|"_s,
                           u"9|NFE|1|nfe_v3.10a.xsd|3.10"_s}));
}

TEST_F(TRotinasCompartilhadasTest, EscritaDoEsquemaQueFalhaERelatadaENaoLevantada)
{
    paraNfeXsdComVersao();
    // Longer than NOMEARQUIVO holds.
    atualiza().PAlterarParaNFeXsd(u"NFE"_s, 1, QString(60, u'x'));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(u"PAlterarParaNFeXsd TAB: ParaNfeXsd | Exceção: "_s));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEXSD"_s), QStringList{u"0"_s});
}

TEST_F(TRotinasCompartilhadasTest, ParametrosDaNFeEmTodasAsFiliais)
{
    banco.Executa(u"DELETE FROM PARANFE"_s);
    atualiza().PAlterarPNFe(u"VERSAOLAYOUT"_s, u"1.10"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFE"_s), QStringList{u"0"_s});

    banco.Executa({u"INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '1.00')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('02', '1.00')"_s});
    atualiza().PAlterarPNFe(u"VERSAOLAYOUT"_s, u"1.10"_s);
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, VERSAOLAYOUT FROM PARANFE ORDER BY CODEMPRESA"_s),
              (QStringList{u"01|1.10"_s, u"02|1.10"_s}));
    atualiza().PAlterarParaNFEv110_200();
    EXPECT_EQ(consulta(u"SELECT DISTINCT VERSAOLAYOUT, VERSAOAPL, VERSAOCABECXML, "
                       u"VERSAODADOSCABECXML, VERSAOCANCXML, VERSAOENVILOTEXML, "
                       u"VERSAOPROCLOTEXML, VERSAOCONSSITXML, VERSAOINUTXML, VERSAOPROCDISTXML "
                       u"FROM PARANFE"_s),
              QStringList{u"2.00|2.0.05|2.00|2.00|2.00|2.00|2.00|2.00|2.00|2.00"_s});
    EXPECT_EQ(erros, QStringList());

    // A name that is no column name is refused before it reaches the statement.
    atualiza().PAlterarPNFe(u"VERSAOLAYOUT = '9', CODEMPRESA"_s, u"x"_s);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(
        u"PAlterarPNFe TAB: PARANFE CAMPO: VERSAOLAYOUT = '9', CODEMPRESA | Exceção: "_s));
    EXPECT_EQ(consulta(u"SELECT DISTINCT VERSAOLAYOUT FROM PARANFE"_s), QStringList{u"2.00"_s});
}

TEST_F(TRotinasCompartilhadasTest, SenhaSoForaDaEmpresaDoFabricanteENuncaVazia)
{
    banco.Executa(u"INSERT INTO CADUSUA (USUARIO, SENHA) VALUES ('OPERADOR', 'antiga')"_s);
    struct Caso
    {
        const char *empresa;
        const char *senha;
        const char *gravada;
        int erros;
    };
    const Caso casos[] = {
        {"Kov Dozudirudor Sistemas Ltda", "nova1", "antiga", 0},
        {"KOV DOZUDIRUDOR", "nova2", "antiga", 0},
        // Only the first 14 letters of the maker's name: another company.
        {"KOV DOZUDIRUDO", "nova3", "nova3", 0},
        {"Loja da Esquina", "nova4", "nova4", 0},
        {"Loja da Esquina", "   ", "nova4", 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.empresa);
        erros.clear();
        const TNomeEmpresa empresa(QString::fromUtf8(caso.empresa));
        atualiza().PMudaSenhaAdmin(u"OPERADOR"_s, QString::fromUtf8(caso.senha));
        EXPECT_EQ(consulta(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'OPERADOR'"_s),
                  QStringList{QString::fromUtf8(caso.gravada)});
        ASSERT_EQ(erros.size(), caso.erros);
        if (caso.erros) {
            EXPECT_TRUE(erros[0].startsWith(u"MUDA SENHA ADMIN | Exceção: "_s));
        }
    }
}

TEST_F(TRotinasCompartilhadasTest, SenhaQueFalhaERelatadaSemOValor)
{
    banco.Executa(u"INSERT INTO CADUSUA (USUARIO, SENHA) VALUES ('OPERADOR', 'antiga')"_s);
    const TNomeEmpresa empresa(u"Loja"_s);
    const QString longa(300, u'k');
    atualiza().PMudaSenhaAdmin(u"OPERADOR"_s, longa);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(u"MUDA SENHA ADMIN | Exceção: "_s));
    EXPECT_FALSE(erros[0].contains(longa));
    EXPECT_EQ(consulta(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'OPERADOR'"_s),
              QStringList{u"antiga"_s});
}

TEST_F(TRotinasCompartilhadasTest, EnderecosDaNFe200PorAutorizadora)
{
    banco.Executa(u"DELETE FROM PARANFEWS"_s);
    atualiza().PAlteraParaNfeWSv200();
    EXPECT_EQ(erros, QStringList());
    // Types 1 to 7 and "C" where the authority offers the registry query, else 1 to 6 and "C";
    // the national contingency service has 1 to 6 only.
    struct Caso
    {
        const char *uf;
        const char *tipos;
    };
    const Caso casos[] = {{"AN", "123456C"}, {"BA", "123456C"},  {"CE", "1234567C"},
                          {"GO", "123456C"}, {"MG", "1234567C"}, {"MS", "1234567C"},
                          {"MT", "123456C"}, {"PE", "1234567C"}, {"RS", "123456C"},
                          {"SN", "123456"},  {"SP", "1234567C"}, {"SV", "123456C"}};
    QStringList esperado;
    for (const Caso &caso : casos)
        for (const char *ambiente : {"1", "2"}) {
            esperado << u"%1|%2|%3"_s.arg(QString::fromUtf8(caso.uf), QString::fromUtf8(ambiente),
                                          QString::fromUtf8(caso.tipos));
        }
    EXPECT_EQ(consulta(u"SELECT UFWS, TIPOAMB, LIST(TIPOWS, '') FROM (SELECT UFWS, TIPOAMB, "
                       u"TIPOWS FROM PARANFEWS WHERE VERSAOXML = '2.00' ORDER BY UFWS, TIPOAMB, "
                       u"TIPOWS) GROUP BY UFWS, TIPOAMB"_s),
              esperado);
    EXPECT_EQ(consulta(u"SELECT UFWS FROM PARANFEWS WHERE TIPOWS = 'C' AND TIPOAMB = '1' AND "
                       u"URLWS LIKE '% acesse consultas >> consulta completa' ORDER BY UFWS"_s),
              (QStringList{u"BA"_s, u"GO"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEWS WHERE URLWS NOT LIKE 'http%'"_s),
              QStringList{u"0"_s});
    // Once more: the same rows.
    atualiza().PAlteraParaNfeWSv200();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEWS"_s), QStringList{u"176"_s});
}

TEST_F(TRotinasCompartilhadasTest, EnderecoQueFalhaEncerraSoOSeuBloco)
{
    banco.Executa({u"DELETE FROM PARANFEWS"_s, u"CREATE EXCEPTION TK_RECUSA 'endereco recusado'"_s,
                   u"CREATE TRIGGER TK_RECUSA_GO FOR PARANFEWS BEFORE INSERT AS BEGIN IF "
                   u"(NEW.UFWS IN ('GO', 'CE')) THEN EXCEPTION TK_RECUSA; END"_s});
    atualiza().PAlteraParaNfeWSv200();
    EXPECT_EQ(consulta(u"SELECT DISTINCT UFWS FROM PARANFEWS ORDER BY UFWS"_s),
              (QStringList{u"MG"_s, u"PE"_s, u"SN"_s, u"SP"_s}));
    ASSERT_EQ(erros.size(), 4);
    EXPECT_TRUE(erros[1].startsWith(u"PAlteraParaNfeWSv200 | Erro ao gerar ParaNfeWS: "_s))
        << erros[1].toStdString();
    EXPECT_TRUE(erros[3].startsWith(u"PAlteraWebServiceCeara | Erro ao gerar ParaNfeWS: "_s))
        << erros[3].toStdString();

    // The contingency rows have no guard of their own.
    banco.Executa(u"ALTER TRIGGER TK_RECUSA_GO AS BEGIN IF (NEW.UFWS = 'SN') THEN EXCEPTION "
                  u"TK_RECUSA; END"_s);
    banco.Executa(u"DELETE FROM PARANFEWS WHERE UFWS = 'SN'"_s);
    EXPECT_ANY_THROW(atualiza().PAlteraWebServiceSCAN());
}

TEST_F(TRotinasCompartilhadasTest, EsquemasDeImportacaoPorFilialComNFe)
{
    paraNfeXsdComVersao();
    banco.Executa({u"DELETE FROM PARANFE"_s, u"DELETE FROM PARANFEIMP"_s,
                   u"DELETE FROM PARANFEIMPXSD"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('03')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, DIRETORIOXSD) VALUES ('01', 'C:\\XSD1')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, DIRETORIOXSD) VALUES ('02', 'C:\\XSD2')"_s,
                   // Branch 02 already has both layouts.
                   u"INSERT INTO PARANFEIMP (CODIGO, CODEMPRESA, VERSAOLAYOUT) VALUES (4, '02', "
                   u"'1.10')"_s,
                   u"INSERT INTO PARANFEIMP (CODIGO, CODEMPRESA, VERSAOLAYOUT) VALUES (5, '02', "
                   u"'2.00')"_s});
    atualiza().PAlteraParaNFeXSDv200();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEXSD WHERE VERSAOXML = '2.00'"_s),
              QStringList{u"11"_s});
    EXPECT_EQ(consulta(u"SELECT CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD FROM PARANFEIMP "
                       u"ORDER BY CODIGO"_s),
              (QStringList{u"4|02|1.10|"_s, u"5|02|2.00|"_s, u"6|01|1.10|C:\\XSD1"_s,
                           u"7|01|2.00|C:\\XSD1"_s}));
    EXPECT_EQ(consulta(u"SELECT CODIGO, CODEMPRESA, CODPARANFEIMP, ORDEM, NOMEARQUIVO FROM "
                       u"PARANFEIMPXSD ORDER BY CODIGO"_s),
              (QStringList{u"1|01|6|1|leiauteNFe_v1.10.xsd"_s, u"2|01|6|2|procNFe_v1.10.xsd"_s,
                           u"3|01|7|1|leiauteNFe_v2.00.xsd"_s, u"4|01|7|2|procNFe_v2.00.xsd"_s}));
}

TEST_F(TRotinasCompartilhadasTest, EsquemasDeImportacaoTodasAsFiliaisOuNenhuma)
{
    paraNfeXsdComVersao();
    banco.Executa({u"DELETE FROM PARANFE"_s, u"DELETE FROM PARANFEIMP"_s,
                   u"DELETE FROM PARANFEIMPXSD"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA) VALUES ('02')"_s,
                   u"CREATE EXCEPTION TK_RECUSA 'esquema recusado'"_s,
                   u"CREATE TRIGGER TK_RECUSA_02 FOR PARANFEIMPXSD BEFORE INSERT AS BEGIN IF "
                   u"(NEW.CODEMPRESA = '02') THEN EXCEPTION TK_RECUSA; END"_s});
    atualiza().PAlteraParaNFeXSDv200();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(
        u"PAlteraParaNFeXSDv200 | Erro na atualização ParaNFeImp e ParaNFeImpXsd : "_s))
        << erros[0].toStdString();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEIMP"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEIMPXSD"_s), QStringList{u"0"_s});
    // The schema rows of the first block stay.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFEXSD"_s), QStringList{u"11"_s});
}

TEST_F(TRotinasCompartilhadasTest, ProximoCodigoEPerguntasAoCatalogo)
{
    banco.Executa({u"CREATE TABLE TK_CODIGOS (CODIGO INTEGER)"_s,
                   u"CREATE TABLE tk_com_chave (ID INTEGER NOT NULL, CONSTRAINT PK_TK_COM_CHAVE "
                   u"PRIMARY KEY (ID))"_s});
    EXPECT_EQ(atualiza().FProximoCodigo(u"Codigo"_s, u"tk_codigos"_s), u"1"_s);
    banco.Executa(u"INSERT INTO TK_CODIGOS VALUES (41)"_s);
    EXPECT_EQ(atualiza().FProximoCodigo(u"Codigo"_s, u"tk_codigos"_s), u"42"_s);
    EXPECT_ANY_THROW(atualiza().FProximoCodigo(u"Codigo"_s, u"TK_CODIGOS; DROP TABLE X"_s));

    QString nome = u"resto"_s;
    atualiza().FRetornaNomeDaPrimaryKey(u"Tk_Com_Chave"_s, nome);
    EXPECT_EQ(nome, u"PK_TK_COM_CHAVE"_s);
    atualiza().FRetornaNomeDaPrimaryKey(u"TK_CODIGOS"_s, nome);
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(erros, QStringList());

    EXPECT_FALSE(atualiza().FExistemTabelasTelefonia());
    banco.Executa(u"CREATE TABLE CONTESTACAOITEM (ID INTEGER)"_s);
    EXPECT_TRUE(atualiza().FExistemTabelasTelefonia());
}

