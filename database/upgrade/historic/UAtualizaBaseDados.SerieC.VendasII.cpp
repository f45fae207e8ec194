// Historic steps of series C: the sales II void check, reservation triggers and production serial
// numbers, and two that fill columns from stored data: the vehicle plate of incoming invoices and
// the series and date of voided NF-e number ranges.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"

#include <QDateTime>

#include <initializer_list>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using TFormaVendasII = TAtualizaBaseDados::TFormaErro;

/// The text between the first pAbre and the first pFecha of pTexto; none when either is missing.
std::optional<QString> valorDaTag(const QString &pAbre, const QString &pFecha,
                                  const QString &pTexto)
{
    const qsizetype inicio = pTexto.indexOf(pAbre);
    const qsizetype fim = pTexto.indexOf(pFecha);
    if (inicio < 0 || fim < 0)
        return std::nullopt;
    const qsizetype depois = inicio + pAbre.size();
    return pTexto.mid(depois, fim - depois);
}

/// "yyyy-mm-ddThh:mm:ss" and a time-zone offset, which is left aside; raises when the text is no
/// date and time.
QDateTime dataHoraDoXml(const QString &pTexto)
{
    const QDateTime dataHora = QDateTime::fromString(pTexto.left(19), u"yyyy-MM-ddTHH:mm:ss"_s);
    if (!dataHora.isValid())
        throw EBase(u"'%1' não é uma data e hora válida"_s.arg(pTexto));
    return dataHora;
}

struct TGatilhoReserva
{
    const char16_t *nome;
    int tipo; ///< as fbAtualizaTrigger takes it
};

/// The reservation triggers of the order items, with the bodies a new database gets: they keep
/// the blocked stock in step with the items as the later ones do. A database that lacks what a
/// body reads (the sales II tables) gets it from the newer upgrader once it has them.
void gatilhosDeReserva(TAtualizaBaseDados &a, std::initializer_list<TGatilhoReserva> pGatilhos)
{
    for (const TGatilhoReserva &g : pGatilhos) {
        const QString nome = QString::fromUtf16(g.nome);
        if (TProceduresBanco::ObjetosQueFaltam(a, nome).isEmpty())
            a.fbAtualizaTrigger(u"PEDIDOI"_s, nome, g.tipo, TProceduresBanco::CorpoGatilho(nome));
    }
}
} // namespace

void TAtualizaBaseDados::pAtualizaScriptVendasII0511(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaVendasII::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAVEN2: VALIDAVOIDVENDIDO VARCHAR1 default "S")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptVendasII0607(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaVendasII::Silenciosa, [&] {
        gatilhosDeReserva(*this, {{u"INSERIR_RESERVA_PRODUTO", 1},
                                  {u"ATUALIZA_RESERVA_PRODUTO", 3},
                                  {u"APAGAR_RESERVA_PRODUTO", 5}});
        AplicaEstrutura(uR"(new table SERIEPRODUCAO (CODPRODUCAO VARCHAR8 not null,
                IDITEMPROD INTEIRO not null, NUMREG INTEIRO not null,
                IDITEMPRODUCAO INTEIRO not null, NUMSERIE VARCHAR20, CODPROD VARCHAR6,
                CODPRODENTRADA VARCHAR8);
            key PK_SERIEPRODUCAO on SERIEPRODUCAO (CODPRODUCAO, IDITEMPROD, NUMREG,
                IDITEMPRODUCAO);
            index SERIEPRODUCAO_IDX1 on SERIEPRODUCAO (CODPRODUCAO, IDITEMPROD, NUMREG,
                IDITEMPRODUCAO);
            PARAVEN2: CALCULACOMISTECNICO VARCHAR1 default "N";
            PRODUCMATPRIMAC: CODTECNICO VARCHAR4)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptVendasII0804(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaVendasII::Silenciosa, [&] {
        gatilhosDeReserva(*this, {{u"ATUALIZA_RESERVA_PRODUTO", 3}});
    });
}

void TAtualizaBaseDados::pAtualizaPlacaVeiculo(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaVendasII::Silenciosa, [&] {
        // A plate typed on the invoice is kept: only empty ones take the carrier's.
        ExecutaSQL(u"UPDATE NFENTRC N SET PLACAVEICULO = (SELECT SUBSTRING(T.PLACA FROM 1 FOR 7) "
                   u"FROM TRANSPT T WHERE T.CODTRANSPT = N.CODTRANSPT) WHERE "
                   u"COALESCE(N.PLACAVEICULO, '') = ''"_s,
                   u"pAtualizaPlacaVeiculo TAB: NFENTRC"_s, false);
    });
}

void TAtualizaBaseDados::pAtualizaNFeInutilizada(const QString &pScript, bool pGravar)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT IDINUTILIZACAONFE, XMLRETORNO FROM INUTILIZACAONFE WHERE DATA IS NULL "
                u"AND SERIE IS NULL AND STATUS = 'A'"_s);
        struct TInutilizacao
        {
            int id;
            QString serie;
            QDateTime data;
        };
        std::vector<TInutilizacao> linhas;
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            const QString xml = qry.Fields(1).AsString();
            const std::optional<QString> serie = valorDaTag(u"<serie>"_s, u"</serie>"_s, xml);
            const std::optional<QString> recebimento =
                valorDaTag(u"<dhRecbto>"_s, u"</dhRecbto>"_s, xml);
            // A return without both tags has nothing to give: the row stays as it is rather
            // than take another row's values.
            if (serie && recebimento)
                linhas.push_back({qry.Fields(0).AsInteger(), *serie, dataHoraDoXml(*recebimento)});
        }
        qry.Close();
        for (const TInutilizacao &linha : linhas) {
            TQueryBdeDbExpress atualiza(vConexao);
            atualiza.SQL(u"UPDATE INUTILIZACAONFE SET SERIE = :PSERIE, DATA = :PDATA WHERE "
                         u"IDINUTILIZACAONFE = :PID"_s);
            atualiza.ParamByName(u"PSERIE"_s).AsString(linha.serie);
            atualiza.ParamByName(u"PDATA"_s).AsDate(linha.data.date());
            atualiza.ParamByName(u"PID"_s).AsInteger(linha.id);
            atualiza.ExecSql();
        }
    } catch (const std::exception &e) {
        RegistraErro(u"pAtualizaNFeInutilizada"_s, u"Exceção: "_s + mensagemDe(e));
        return;
    }
    PGravaScript(pScript, pGravar);
}
