#include "core/ui/uListaMensagensUtil.h"

#include "core/ui/UListaGenericaView.h"

namespace {

class TListaMensagensJanela final : public TListaMensagens
{
public:
    void InsereMensagem(const QString &pCodigo, const QString &pDescricao, const QString &pMensagem,
                        const QString &pMensagemDetalhe, qint32 pTipoMensagem) override
    {
        TfrmListaGenerica::insereMensagem(pCodigo, pDescricao, pMensagem, pMensagemDetalhe,
                                          pTipoMensagem);
    }
    int QuantidadeDeMensagens() override { return TfrmListaGenerica::QuantidadeDeMensagens(); }
    void ExibeListaMensagens() override { TfrmListaGenerica::exibeListaMensagens(false); }
    void LimpaLista() override { TfrmListaGenerica::limpaGrid(); }
};

std::unique_ptr<TListaMensagens> &listaInstaladaMensagensUtil()
{
    static std::unique_ptr<TListaMensagens> lista;
    return lista;
}

} // namespace

TListaMensagens &TListaMensagensUtil::Lista()
{
    static TListaMensagensJanela janela;
    if (const auto &lista = listaInstaladaMensagensUtil())
        return *lista;
    return janela;
}

std::unique_ptr<TListaMensagens>
TListaMensagensUtil::instalaLista(std::unique_ptr<TListaMensagens> pLista)
{
    std::swap(listaInstaladaMensagensUtil(), pLista);
    return pLista;
}
