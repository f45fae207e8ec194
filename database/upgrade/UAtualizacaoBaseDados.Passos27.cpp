// Steps from the transport documents issued by others to the RJ QR-code address: fuel taxation
// by ANP code, report columns, CT-e layout 4.00 and the SPED layout versions.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/PassosRunner.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
struct TCodigoANP
{
    const char16_t *codigo;
    const char16_t *descricao;
    double adRem;
};

const TCodigoANP g_anpNovos[] = {
    {u"210203003", u"PROPANO COMERCIAL", 1.2571},
    {u"210203004", u"PROPANO ESPECIAL", 1.2571},
    {u"210203005", u"BUTANO COMERCIAL", 1.2571},
    {u"320102005", u"GASOLINA C PREMIUM ADITIVADA", 1.22},
    {u"320103003", u"GASOLINA DE REFERÊNCIA - PROCONVE L-6", 1.22},
};

const std::pair<double, const char16_t *> g_anpAdRem[] = {
    {1.2571, u"210203001"},
    {0.9456, u"420102004,420102005,420105001,420201001,420201003,420301002,820101001,820101012,"
             u"820101013,820101033,820101034"},
    {1.22, u"320101001,320101002,320102001,320102002,320102003,320201001,810102001,810102004,"
           u"810102003,320103001,320301002,320301001,320103002"},
};

const std::pair<const char16_t *, const char16_t *> g_anpUnidade[] = {
    {u"KG", u"210203001,210203003,210203004,210203005"},
    {u"L", u"420102004,420102005,420105001,420201001,420201003,420301002,820101001,820101012,"
           u"820101013,820101033,820101034,320101001,320101002,320102001,320102002,320102003,"
           u"320102005,320201001,810102001,810102004,810102003,320103001,320103003,320301002,"
           u"320301001,320103002"},
};

const QString g_contextoANP =
    u"Script ATUALIZA ANP TRIBUTACAO MONOFASICA: ATUALIZA PARAMETRO XSD"_s;

/// An IN list of the codes, each bound as a parameter of pCondicao.
QString listaDeCodigos(const QString &pCodigos, TCondicao &pCondicao)
{
    QStringList nomes;
    for (const QString &codigo : pCodigos.split(u',')) {
        const QString nome = u"C"_s + QString::number(nomes.size());
        pCondicao.Valor(nome, codigo);
        nomes << u":"_s + nome;
    }
    return u"CODPRODANP IN ("_s + nomes.join(u", "_s) + u")"_s;
}

/// The CT-e 4.00 authorizers: their state code, production and homologation hosts, and the path
/// pattern ({s} the service name).
struct TAutorizadorCTePassos27
{
    const char16_t *uf;
    const char16_t *producao;
    const char16_t *homologacao;
    const char16_t *caminho;
    const char16_t *caminhoHomologacao; ///< nullptr: the same as production
};

const TAutorizadorCTePassos27 g_autorizadoresCTePassos27[] = {
    {u"31", u"https://cte.fazenda.mg.gov.br", u"https://hcte.fazenda.mg.gov.br",
     u"/cte/services/{s}?wsdl", nullptr},
    {u"35", u"https://nfe.fazenda.sp.gov.br", u"https://homologacao.nfe.fazenda.sp.gov.br",
     u"/CTeWS/WS/{s}.asmx", nullptr},
    {u"99", u"https://nfe.fazenda.sp.gov.br", u"https://homologacao.nfe.fazenda.sp.gov.br",
     u"/CTeWS/WS/{s}.asmx", nullptr},
    {u"41", u"https://cte.fazenda.pr.gov.br", u"https://homologacao.cte.fazenda.pr.gov.br",
     u"/cte4/{s}", nullptr},
    {u"43", u"https://cte.svrs.rs.gov.br", u"https://cte-homologacao.svrs.rs.gov.br",
     u"/ws/{s}/{s}.asmx", nullptr},
    {u"98", u"https://cte.svrs.rs.gov.br", u"https://cte-homologacao.svrs.rs.gov.br",
     u"/ws/{s}/{s}.asmx", nullptr},
    {u"50", u"https://producao.cte.ms.gov.br", u"https://homologacao.cte.ms.gov.br",
     u"/ws/{s}?wsdl", u"/ws/{s}"},
};

const std::pair<const char16_t *, const char16_t *> g_servicosCTePassos27[] = {
    {u"1", u"CTeStatusServicoV4"},
    {u"4", u"CTeRecepcaoEventoV4"},
    {u"6", u"CTeConsultaV4"},
    {u"11", u"CTeRecepcaoSincV4"},
};

/// The CT-e QR-code pages, by state code (the same for both environments).
const std::pair<const char16_t *, const char16_t *> g_qrCodeCTePassos27[] = {
    {u"31", u"https://cte.fazenda.mg.gov.br/portalcte/sistema/qrcode.xhtml"},
    {u"35", u"https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode"},
    {u"99", u"https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode"},
    {u"41", u"http://www.fazenda.pr.gov.br/cte/qrcode"},
    {u"50", u"http://www.dfe.ms.gov.br/cte/qrcode"},
    {u"43", u"https://dfe-portal.svrs.rs.gov.br/cte/qrCode"},
    {u"98", u"https://dfe-portal.svrs.rs.gov.br/cte/qrCode"},
    {u"51", u"https://www.sefaz.mt.gov.br/cte/qrcode"},
};
} // namespace

void TAtualizacaoBaseDados::atualizaDocumentoTerceiroDeChave(const QString &pTabela,
                                                             const QString &pContexto)
{
    if (!VerificaExistencia(u"DOCUMENTOTERCEIRO"_s, pTabela, 2)
        || !VerificaExistencia(u"CHAVEACESSO"_s, pTabela, 2))
        return;
    // The issuer's CNPJ sits at characters 7 to 20 of the access key.
    const QString deTerceiro = u"NOT EXISTS (SELECT 1 FROM FILIAIS F WHERE F.CGC = "
                               u"SUBSTRING(T.CHAVEACESSO FROM 7 FOR 14))"_s;
    QString sql =
        u"UPDATE "_s + pTabela + u" T SET DOCUMENTOTERCEIRO = IIF("_s + deTerceiro + u", 1, 0)"_s;
    if (pTabela == u"MDFENFE"_s)
        sql += u", NUMNF = IIF("_s + deTerceiro + u", '0' || NUMNF, NUMNF)"_s;
    ExecutaSQL(sql, pContexto, true);
}

void TAtualizacaoBaseDados::pAtualizaDocumentoTerceiro(const QString &pScript, bool pGravar)
{
    PassosRunner::PassoQueEncerra(*this, pScript, pGravar, [&] {
        // Moved only where the new column exists to take the values.
        if (VerificaExistencia(u"IDPESSOADOCUMENTOTERCEIRO"_s, u"DOCUMENTOTERCEIRO"_s, 2)
            && VerificaExistencia(u"IDDESTINATARIO"_s, u"DOCUMENTOTERCEIRO"_s, 2)) {
            ExecutaSQL(u"UPDATE DOCUMENTOTERCEIRO SET IDDESTINATARIO = IDPESSOADOCUMENTOTERCEIRO "
                       u"WHERE IDPESSOADOCUMENTOTERCEIRO <> 0"_s,
                       u"Erro ao atualizar os dados do campo IDPESSOADOCUMENTOTERCEIRO para o "
                       u"campo IDDESTINATARIO da tabela DOCUMENTOTERCEIRO"_s,
                       true);
            ExecutaSQL(u"ALTER TABLE DOCUMENTOTERCEIRO DROP IDPESSOADOCUMENTOTERCEIRO"_s,
                       u"Erro ao deletar campo IDPESSOADOCUMENTOTERCEIRO da tabela "
                       u"DOCUMENTOTERCEIRO"_s,
                       true);
        }
        if (VerificaExistencia(u"IDDOCUMENTODESTINO"_s, u"DOCUMENTOTERCEIRO"_s, 2))
            ExecutaSQL(u"ALTER TABLE DOCUMENTOTERCEIRO DROP IDDOCUMENTODESTINO"_s,
                       u"Erro ao deletar campo IDDOCUMENTODESTINO da tabela DOCUMENTOTERCEIRO"_s,
                       true);
        atualizaDocumentoTerceiroDeChave(
            u"CTENFE"_s, u"Erro ao atualizar o campo DOCUMENTOTERCEIRO da tabela CTENFE"_s);
        atualizaDocumentoTerceiroDeChave(
            u"MDFENFE"_s, u"Erro ao atualizar o campo DOCUMENTOTERCEIRO da tabela MDFENFE"_s);
    });
}

void TAtualizacaoBaseDados::pAtualizaANPTributacaoMonofasica(const QString &pScript, bool pGravar)
{
    const bool temColuna = VerificaExistencia(u"ADREMICMS"_s, u"PRODUTOANP"_s, 2);
    // Without the column the key stays pending and the step is tried at the next upgrade.
    PassosRunner::PassoQueEncerra(*this, pScript, pGravar && temColuna, [&] {
        ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s, g_contextoANP, true);
        if (!temColuna)
            return;
        for (const TCodigoANP &anp : g_anpNovos) {
            const QString codigo = QString::fromUtf16(anp.codigo);
            // A code already typed by hand is kept and only gets its rate below.
            if (VerificaExistencia(u"CODPRODANP"_s, u"PRODUTOANP"_s, 10, codigo))
                continue;
            fbAtualizaDados(u"I"_s, u"PRODUTOANP"_s,
                            u"CODPRODANP, DESCPRODANP, ADREMICMS, ANPMONOFASICO"_s,
                            TCondicao(u":CODIGO, :DESCRICAO, :ADREM, 1"_s)
                                .Valor(u"CODIGO"_s, codigo)
                                .Valor(u"DESCRICAO"_s, QString::fromUtf16(anp.descricao))
                                .Valor(u"ADREM"_s, anp.adRem));
        }
        for (const auto &[adRem, codigos] : g_anpAdRem) {
            TCondicao condicao;
            const QString onde = listaDeCodigos(QString::fromUtf16(codigos), condicao);
            condicao.Valor(u"ADREM"_s, adRem);
            ExecutaSQL(u"UPDATE PRODUTOANP SET ADREMICMS = :ADREM, ANPMONOFASICO = 1 WHERE "_s
                           + onde,
                       g_contextoANP, true, condicao);
        }
    });
}

void TAtualizacaoBaseDados::pAtualizaANPTributacaoMonofasicaUTrib(const QString &pScript,
                                                                  bool pGravar)
{
    const bool temColuna = VerificaExistencia(u"UNIDADETRIB"_s, u"PRODUTOANP"_s, 2);
    PassosRunner::PassoQueEncerra(*this, pScript, pGravar && temColuna, [&] {
        ExecutaSQL(u"UPDATE PARANFCE SET ATUALIZOUXSD = 0"_s, g_contextoANP, true);
        ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s, g_contextoANP, true);
        ExecutaSQL(u"UPDATE OR INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, "
                   u"MENSAGEMAMIGAVEL) VALUES ('854', 'SEFAZ', :REGRA, :MENSAGEM) MATCHING "
                   u"(CODIGO)"_s,
                   u"Atualização de tradução de Mensagem Sefaz 854"_s, true,
                   TCondicao()
                       .Valor(u"REGRA"_s, u"Unidade Tributável incompatível com produto "
                                          u"informado."_s)
                       .Valor(u"MENSAGEM"_s,
                              u"O CODIGO ANP UTILIZADO OBRIGA QUE A UNIDADE TRIBUTADA SEJA IGUAL "
                              u"AO DISPONIBILIZADO NA TABELA\r\n DE COMBUSTÍVEIS SUJEITOS À "
                              u"TRIBUTAÇÃO MONOFÁSICA, FAVOR AJUSTAR EM CADASTROS > PRODUTOS > "
                              u"CODIGOS ANP"_s));
        if (!temColuna)
            return;
        for (const auto &[unidade, codigos] : g_anpUnidade) {
            TCondicao condicao;
            const QString onde = listaDeCodigos(QString::fromUtf16(codigos), condicao);
            condicao.Valor(u"UNIDADE"_s, QString::fromUtf16(unidade));
            ExecutaSQL(u"UPDATE PRODUTOANP SET UNIDADETRIB = :UNIDADE WHERE "_s + onde,
                       g_contextoANP, true, condicao);
        }
    });
}

void TAtualizacaoBaseDados::pAtualizaAcessarRentabilidadePreVenda(const QString &pScript,
                                                                  bool pGravar)
{
    PassosRunner::PassoQueEncerra(*this, pScript, pGravar, [&] {
        ExecutaSQL(u"UPDATE CADUSUA SET ACESSARRENTABILIDADEPREVENDA = IIF(GERENTE = 'S', 1, 0)"_s,
                   u"Erro ao atualizar a tabela CADUSUA"_s, true);
    });
}

void TAtualizacaoBaseDados::pAtualizaANPOrigComb(const QString &pScript, bool pGravar)
{
    PassosRunner::PassoQueEncerra(*this, pScript, pGravar, [&] {
        if (VerificaExistencia(u"GERAORIGCOMB"_s, u"PRODUTOANP"_s, 2))
            ExecutaSQL(u"UPDATE PRODUTOANP SET GERAORIGCOMB = 1 WHERE CODPRODANP = '210203001'"_s,
                       pScript, true);
    });
}

void TAtualizacaoBaseDados::pAtualizaVarCoRelFRLESTPR(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Atualiza campos da varcorel"_s, [&] {
        AtualizaVarCoRel(u"CADMARCA"_s, u"DESCRICAO"_s, u"FRLESTPR"_s, u"DESC. MARCA"_s, 30, {},
                         false, {}, false);
        AtualizaVarCoRel(u"CADMARCA"_s, u"ID"_s, u"FRLESTPR"_s, u"COD. MARCA"_s, 5, {}, false, {},
                         false);
    });
}

void TAtualizacaoBaseDados::pAtualizaVarCoRelFPROPRODU(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Atualiza campos da varcorel"_s, [&] {
        AtualizaVarCoRel(u"CADMARCA"_s, u"DESCRICAO"_s, u"FPROPRODU"_s, u"DESC. MARCA"_s, 30, {},
                         false, {}, false);
        AtualizaVarCoRel(u"CADMARCA"_s, u"ID"_s, u"FPROPRODU"_s, u"COD. MARCA"_s, 0, {}, false, {},
                         false);
    });
}

void TAtualizacaoBaseDados::pAtualizaCTe400(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Falha ao tentar atualizar CTE 4.00"_s,
        [&] {
            InformaProgresso(pScript, 1);
            ExecutaSQL(u"UPDATE CONFIGURACOESCTE SET VERSAOCTE = '4.00'"_s, u"ATUALIZA CTE 4.00"_s,
                       true);
            for (const TAutorizadorCTePassos27 &autorizador : g_autorizadoresCTePassos27) {
                for (const auto &[tipo, servico] : g_servicosCTePassos27) {
                    const QString nome = QString::fromUtf16(servico);
                    const auto endereco = [&](const char16_t *pHost, const char16_t *pCaminho) {
                        QString caminho = QString::fromUtf16(pCaminho);
                        // The synchronous reception keeps "?wsdl" in homologation too.
                        if (nome == u"CTeRecepcaoSincV4"_s)
                            caminho = QString::fromUtf16(autorizador.caminho);
                        return QString::fromUtf16(pHost) + caminho.replace(u"{s}"_s, nome);
                    };
                    const char16_t *caminhoHomologacao = autorizador.caminhoHomologacao
                                                             ? autorizador.caminhoHomologacao
                                                             : autorizador.caminho;
                    const QString uf = QString::fromUtf16(autorizador.uf);
                    AlterarWebServiceCTe(uf, u"1"_s, QString::fromUtf16(tipo),
                                         endereco(autorizador.producao, autorizador.caminho),
                                         u"4.00"_s);
                    AlterarWebServiceCTe(uf, u"2"_s, QString::fromUtf16(tipo),
                                         endereco(autorizador.homologacao, caminhoHomologacao),
                                         u"4.00"_s);
                }
            }
            for (const auto &[uf, endereco] : g_qrCodeCTePassos27) {
                for (const QString &ambiente : {u"1"_s, u"2"_s})
                    AlterarWebServiceCTe(QString::fromUtf16(uf), ambiente, u"10"_s,
                                         QString::fromUtf16(endereco), u"4.00"_s);
            }
            AlteraCTeXSD(5, 5, u"cte_v4.00.xsd"_s, u"4.00"_s);
            AlteraCTeXSD(6, 6, u"cteTiposBasico_v4.00.xsd"_s, u"4.00"_s);
            AlteraCTeXSD(7, 7, u"tiposGeralCTe_v4.00.xsd"_s, u"4.00"_s);
        },
        TAposFalha::NaoGrava, u"Motivo: "_s);
}

void TAtualizacaoBaseDados::rotinaLayoutSped(int pLayout, int pAnoInicio)
{
    const QString tipoArquivo = u"0"_s;
    const QString inicio = QDate(pAnoInicio, 1, 1).toString(u"dd.MM.yyyy"_s);
    const QString fim = QDate(2999, 1, 1).toString(u"dd.MM.yyyy"_s);
    try {
        if (VerificaExistencia(u"TIPO_ARQUIVO || LEIAUTE_SPED"_s, u"VERSAO_LEIAUTE_SPED"_s, 10,
                               tipoArquivo + QString::number(pLayout)))
            return;
        if (pLayout - 1 > 0)
            ExecutaSQL(u"UPDATE VERSAO_LEIAUTE_SPED SET DATA_FINAL = :INICIO WHERE LEIAUTE_SPED "
                       u"= :ANTERIOR AND TIPO_ARQUIVO = :TIPO"_s,
                       u"Erro alterar VERSAO_LEIAUTE_SPED "_s + QString::number(pLayout - 1), true,
                       TCondicao()
                           .Valor(u"INICIO"_s, inicio)
                           .Valor(u"ANTERIOR"_s, QString::number(pLayout - 1))
                           .Valor(u"TIPO"_s, tipoArquivo));
        // The table numbers its rows itself only where a step gave it a generator.
        ExecutaSQL(u"INSERT INTO VERSAO_LEIAUTE_SPED (ID, TIPO_ARQUIVO, DATA_INICIAL, DATA_FINAL, "
                   u"LEIAUTE_SPED) SELECT COALESCE(MAX(ID), 0) + 1, :TIPO, :INICIO, :FIM, "
                   u":LAYOUT FROM VERSAO_LEIAUTE_SPED"_s,
                   u"Erro inserir VERSAO_LEIAUTE_SPED "_s + QString::number(pLayout), true,
                   TCondicao()
                       .Valor(u"TIPO"_s, tipoArquivo)
                       .Valor(u"INICIO"_s, inicio)
                       .Valor(u"FIM"_s, fim)
                       .Valor(u"LAYOUT"_s, QString::number(pLayout)));
    } catch (const std::exception &e) {
        RegistraErro(u"Atualiza Versao Leiaute Sped"_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::pAtualizaUrlQRCodeRJ(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Houve um erro ao atualizar a URL QRCode de RJ."_s,
        [&] {
            for (const QString &ambiente : {u"1"_s, u"2"_s})
                PAlterarWebServiceNFCe(u"RJ"_s, u"Q"_s, ambiente,
                                       u"https://consultadfe.fazenda.rj.gov.br/consultaNFCe/"
                                       u"QRCode?"_s,
                                       u"4.00"_s);
        },
        TAposFalha::NaoGrava, u" Exceção: "_s);
}
